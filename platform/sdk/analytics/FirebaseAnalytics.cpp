/*
 * Records analytics calls in one mutex-guarded state and answers instance-id asks from worker
 * threads. An ask picks its id or failure under the state lock, then starts a thread that waits
 * while answers are held and completes the task from its own copies. The state and the workers
 * have separate mutexes that are not held together. A reset finishes the workers first and clears
 * the state afterwards.
 */
#include "sdk/analytics/FirebaseAnalytics.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include "async/CompletionSource.hpp"

#include "engine/StaticReset.hpp"

namespace sdk {

namespace {

struct State {
    std::mutex mutex;
    std::vector<FirebaseAnalytics::Event> events;
    std::vector<FirebaseAnalytics::UserProperty> properties;
    std::optional<bool> collectionEnabled;
    std::optional<std::string> userId;
    // Set by a test or made at the first ask that needs it, then kept so that later asks agree.
    std::optional<std::string> instanceId;
    // While set, it wins over any instance id.
    std::optional<std::string> instanceIdFailure;
    std::size_t instanceIdRequests = 0;
};

// The workers that answer instance-id asks; joined at a reset and at exit, so none outlives the state.
struct Workers {
    std::mutex mutex;
    // Finished threads stay here too until JoinAll collects them.
    std::vector<std::thread> threads;
    std::condition_variable released;
    bool held = false;

    void WaitWhileHeld() {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is checked before the first wait and after each wake-up, so a worker that
        // starts after the release does not block.
        released.wait(lock, [this] { return !held; });
    }
    void Hold(bool on) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            held = on;
        }
        released.notify_all();
    }
    void JoinAll() {
        // The hold has to end first: a held worker would never finish and the joins below would
        // wait forever.
        Hold(false);
        std::vector<std::thread> running;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The threads are moved out so that joining happens without the mutex. Workers need
            // that mutex in WaitWhileHeld, so joining under it could deadlock.
            running.swap(threads);
        }
        for (std::thread& thread : running) thread.join();
    }
    ~Workers() { JoinAll(); }
};

Workers& InstanceIdWorkers() {
    static Workers workers;
    return workers;
}

std::string RandomInstanceId() {
    std::random_device device;
    std::mt19937_64 generator(device());
    static constexpr char digits[] = "0123456789abcdef";
    std::string id(32, '0');
    // 16 divides the generator's 64-bit range evenly, so the remainder favours no digit.
    for (char& c : id) c = digits[generator() % 16];
    return id;
}

State& Shared() {
    static State state;
    return state;
}

template <class T>
void Cap(std::vector<T>& records) {
    // Called after each append: the 10001st record makes 10001 / 2 = 5000 old ones go and leaves
    // 5001.
    if (records.size() > FirebaseAnalytics::recordLimit)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() / 2));
}

// Locks the shared state and makes sure the reset hook is known.
std::unique_lock<std::mutex> Lock() {
    static std::once_flag registered;
    std::call_once(registered,
                   [] { engine::StaticReset::Register("sdk.FirebaseAnalytics", [] { FirebaseAnalytics::Reset(); }); });
    return std::unique_lock<std::mutex>(Shared().mutex);
}

}  // namespace

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    auto lock = Lock();
    Shared().events.push_back(Event{std::string(name), parameters});
    Cap(Shared().events);
}

void FirebaseAnalytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view property) {
    auto lock = Lock();
    Shared().properties.push_back(UserProperty{std::string(name), std::string(property)});
    Cap(Shared().properties);
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    auto lock = Lock();
    Shared().collectionEnabled = enabled;
}

void FirebaseAnalytics::SetUserId(std::string_view userId) {
    auto lock = Lock();
    Shared().userId = std::string(userId);
}

std::vector<FirebaseAnalytics::Event> FirebaseAnalytics::LoggedEvents() {
    auto lock = Lock();
    return Shared().events;
}

std::vector<FirebaseAnalytics::UserProperty> FirebaseAnalytics::UserPropertyCalls() {
    auto lock = Lock();
    return Shared().properties;
}

// Searches backwards through the recorded calls, so the newest value wins. A property whose calls
// were cleared or dropped by the cap reads as unset.
std::optional<std::string> FirebaseAnalytics::UserPropertyValue(std::string_view name) {
    auto lock = Lock();
    const auto& properties = Shared().properties;
    for (auto it = properties.rbegin(); it != properties.rend(); ++it)
        if (it->Name == name) return it->Value;
    return std::nullopt;
}

std::optional<bool> FirebaseAnalytics::AnalyticsCollectionEnabled() {
    auto lock = Lock();
    return Shared().collectionEnabled;
}

std::optional<std::string> FirebaseAnalytics::UserId() {
    auto lock = Lock();
    return Shared().userId;
}

// Clears only the two call lists; the user id, the collection switch and the instance-id state
// stay until Reset.
void FirebaseAnalytics::ClearRecords() {
    auto lock = Lock();
    Shared().events.clear();
    Shared().properties.clear();
}

async::Task<std::string> FirebaseAnalytics::GetAnalyticsInstanceIdAsync() {
    std::optional<std::string> id;
    std::optional<std::string> failure;
    {
        auto lock = Lock();
        State& state = Shared();
        // Asks that will fail are counted as well.
        ++state.instanceIdRequests;
        if (!state.instanceIdFailure && !state.instanceId) state.instanceId = RandomInstanceId();
        // Both are copied under the lock, so a later change of id or failure does not alter an ask
        // already under way.
        failure = state.instanceIdFailure;
        id = state.instanceId;
    }
    // Shared with the worker's closure, which keeps the source alive after this method has
    // returned.
    auto source = std::make_shared<async::CompletionSource<std::string>>();
    async::Task<std::string> task = source->Task();
    Workers& workers = InstanceIdWorkers();
    std::lock_guard<std::mutex> lock(workers.mutex);
    workers.threads.emplace_back([source, id = std::move(id), failure = std::move(failure)] {
        InstanceIdWorkers().WaitWhileHeld();
        // Without a failure the id is certain to be present, because the ask made one above when
        // none was set; that makes the dereference of id valid.
        if (failure)
            source->TrySetException(std::make_exception_ptr(std::runtime_error(*failure)));
        else
            source->TrySetResult(*id);
    });
    return task;
}

void FirebaseAnalytics::SetAnalyticsInstanceId(std::string id) {
    auto lock = Lock();
    Shared().instanceId = std::move(id);
    // A new id also ends an earlier failure, which would otherwise still win.
    Shared().instanceIdFailure.reset();
}

void FirebaseAnalytics::FailAnalyticsInstanceId(std::string message) {
    auto lock = Lock();
    Shared().instanceIdFailure = std::move(message);
}

void FirebaseAnalytics::HoldAnalyticsInstanceId() { InstanceIdWorkers().Hold(true); }

void FirebaseAnalytics::ReleaseAnalyticsInstanceId() { InstanceIdWorkers().Hold(false); }

std::size_t FirebaseAnalytics::AnalyticsInstanceIdRequests() {
    auto lock = Lock();
    return Shared().instanceIdRequests;
}

void FirebaseAnalytics::Reset() {
    // Also ends a hold, so asks still waiting complete with the answers they captured before the
    // state is cleared.
    InstanceIdWorkers().JoinAll();
    std::lock_guard<std::mutex> lock(Shared().mutex);
    State& state = Shared();
    state.instanceId.reset();
    state.instanceIdFailure.reset();
    state.instanceIdRequests = 0;
    state.events.clear();
    state.properties.clear();
    state.collectionEnabled.reset();
    state.userId.reset();
}

}  // namespace sdk
