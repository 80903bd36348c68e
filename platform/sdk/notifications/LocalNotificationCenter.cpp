/*
 * Holds pending and shown notifications in one shared State and mirrors the pending list to a JSON
 * file when a store path applies. Calls that use the pending list run Load first, which reads the
 * file once, and calls that change it then run Save to rewrite the whole list. Deliver moves an
 * entry from pending to shown, while Expire only drops it. Both hand their events to Raise, which
 * posts them to the main scheduler instead of calling handlers directly. There is no locking, so
 * calls must stay on one thread.
 */
#include "sdk/notifications/LocalNotificationCenter.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "async/Scheduler.hpp"
#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"

namespace sdk {
namespace {

struct HandlerEntry {
    int kind;  // 0 delivered, 1 expired, 2 received
    LocalNotificationCenter::Handler handler;
};

struct State {
    bool initialized = false;
    NotificationChannel channel;
    int mode = 0;
    bool loaded = false;
    std::vector<LocalNotification> pending;
    std::vector<LocalNotification> shown;
    std::optional<LocalNotification> lastIntent;
    std::map<int, HandlerEntry> handlers;
    int nextHandler = 1;
    // An empty value means unanswered, which is distinct from false, meaning denied.
    std::optional<bool> permissionAnswer = true;
    // Each request keeps the answer that was set when it was made, so changing permissionAnswer
    // later does not alter earlier requests.
    std::map<int, std::optional<bool>> requests;
    int nextRequest = 1;
    // No value means no explicit choice, while an empty path is an explicit choice of memory only.
    // StoreFile depends on that difference.
    std::optional<std::filesystem::path> storePath;
    bool besidePreferences = false;
};

State& Shared() {
    static State state;
    static const bool registered = [] {
        engine::StaticReset::Register("sdk::LocalNotificationCenter", [] { LocalNotificationCenter::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

// An explicit path wins over the preferences location, even when it is empty. An empty result
// tells Load and Save to leave the disk alone. With preferences at "data/prefs.json" the file is
// "data/prefs.json.notifications.json".
std::filesystem::path StoreFile() {
    State& state = Shared();
    if (state.storePath) return *state.storePath;
    if (!state.besidePreferences) return {};
    const std::filesystem::path& prefs = engine::PlayerPrefsStore::Instance().Path();
    return prefs.empty() ? std::filesystem::path() : std::filesystem::path(prefs.string() + ".notifications.json");
}

// The keys must match those in FromJson, which requires every one of them. A field added to both
// without a fallback there would make files written earlier count as unreadable.
nlohmann::json ToJson(const LocalNotification& n) {
    return {{"id", n.Id},
            {"title", n.Title},
            {"body", n.Body},
            {"subtitle", n.Subtitle},
            {"data", n.IntentData},
            {"smallIcon", n.SmallIcon},
            {"largeIcon", n.LargeIcon},
            {"autoCancel", n.ShouldAutoCancel},
            {"fireTicks", n.FireTime.Ticks()}};
}

LocalNotification FromJson(const nlohmann::json& data) {
    LocalNotification n;
    n.Id = data.at("id").get<int>();
    n.Title = data.at("title").get<std::string>();
    n.Body = data.at("body").get<std::string>();
    n.Subtitle = data.at("subtitle").get<std::string>();
    n.IntentData = data.at("data").get<std::string>();
    n.SmallIcon = data.at("smallIcon").get<std::string>();
    n.LargeIcon = data.at("largeIcon").get<std::string>();
    n.ShouldAutoCancel = data.at("autoCancel").get<bool>();
    const auto ticks = data.at("fireTicks").get<std::int64_t>();
    // The range is checked before the DateTime is built. Throwing here makes Load treat the whole
    // file as unreadable instead of keeping a notification with an impossible time.
    if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks)
        throw std::out_of_range("fireTicks out of range");
    // Only the ticks are stored, so the local kind has to be put back here.
    n.FireTime = engine::DateTime(ticks, engine::DateTimeKind::Local);
    return n;
}

// Reads the kept notifications once; an unreadable file is moved aside so it is never lost or read again.
void Load() {
    State& state = Shared();
    if (state.loaded) return;
    // Set before reading, so a missing or unreadable file is not tried again on every call.
    // SetStorePath, KeepBesidePreferences and Reset clear it to force a fresh read.
    state.loaded = true;
    const std::filesystem::path file = StoreFile();
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) return;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open");
        const nlohmann::json data = nlohmann::json::parse(in);
        // Entries are collected in a local list and moved over only once all have parsed, so one
        // bad entry never leaves a partly loaded state.
        std::vector<LocalNotification> pending;
        for (const nlohmann::json& entry : data.at("pending")) pending.push_back(FromJson(entry));
        state.pending = std::move(pending);
    } catch (const std::exception& e) {
        const std::filesystem::path aside(file.string() + ".unreadable");
        // The error_code overload keeps a failed rename from throwing out of this handler.
        std::filesystem::rename(file, aside, error);
        engine::Console::LogWarning("Corvane: the notifications file '" + file.string() + "' cannot be read (" +
                                    e.what() + "); it was moved to '" + aside.string() + "'");
        state.pending.clear();
    }
}

void Save() {
    State& state = Shared();
    const std::filesystem::path file = StoreFile();
    if (file.empty()) return;
    nlohmann::json pending = nlohmann::json::array();
    for (const LocalNotification& n : state.pending) pending.push_back(ToJson(n));
    // Written beside and renamed into place, so a crash never leaves half a file.
    const std::filesystem::path temporary(file.string() + ".tmp");
    {
        // The enclosing block closes the stream before the rename, so buffered data is written out
        // before the file takes its final name. On a failed write the early return skips the
        // rename and the previous file stays in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"pending", pending}}.dump();
        if (!out) {
            engine::Console::LogWarning("Corvane: the notifications file '" + file.string() + "' cannot be written");
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) engine::Console::LogWarning("Corvane: the notifications file '" + file.string() + "' cannot be written");
}

std::string LocalTimeText(const engine::DateTime& time) {
    char text[32];
    // A four-digit year gives 16 characters, as in "2031-04-09 07:05", plus the terminator, which
    // fits the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute());
    return text;
}

// The set of handlers is fixed when the event is raised. One added before the posted work runs
// misses this event, and one removed in that time still gets it. The posted function owns copies
// of the handlers and the notification, so later changes to State cannot invalidate them.
void Raise(int kind, const LocalNotification& notification) {
    std::vector<LocalNotificationCenter::Handler> handlers;
    for (const auto& entry : Shared().handlers)
        if (entry.second.kind == kind) handlers.push_back(entry.second.handler);
    async::Scheduler::Main().Post([handlers, notification] {
        for (const auto& handler : handlers)
            if (handler) handler(notification);
    });
}

// The three kinds share one counter, which is why RemoveHandler needs only the id and not the
// kind.
int AddHandler(int kind, LocalNotificationCenter::Handler handler) {
    State& state = Shared();
    state.handlers[state.nextHandler] = {kind, std::move(handler)};
    return state.nextHandler++;
}

// Removes at most one entry, the first with this id, and returns a copy made before the erase
// invalidates the iterator. The order of the rest is kept.
std::optional<LocalNotification> Take(std::vector<LocalNotification>& list, int id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Id != id) continue;
        LocalNotification found = *it;
        list.erase(it);
        return found;
    }
    return std::nullopt;
}

}  // namespace

// May be called again: the channel and mode are replaced, while Load does nothing the second time
// unless the store has changed since.
void LocalNotificationCenter::Initialize(const NotificationChannel& channel, int mode) {
    State& state = Shared();
    state.channel = channel;
    state.mode = mode;
    state.initialized = true;
    Load();
}

bool LocalNotificationCenter::IsInitialized() { return Shared().initialized; }
const NotificationChannel& LocalNotificationCenter::Channel() { return Shared().channel; }
int LocalNotificationCenter::CurrentMode() { return Shared().mode; }

void LocalNotificationCenter::Schedule(const LocalNotification& notification) {
    Load();
    State& state = Shared();
    // Dropping any entry with the same id first makes scheduling a replacement. Scheduling id 7
    // twice leaves one entry, holding the second call's content, at the end of the list.
    Take(state.pending, notification.Id);
    state.pending.push_back(notification);
    Save();
    engine::Console::Log("Corvane: notification " + std::to_string(notification.Id) + " at " +
                         LocalTimeText(notification.FireTime) + ": " + notification.Title);
}

void LocalNotificationCenter::Cancel(int id) {
    Load();
    // An unknown id changes nothing, so the file is not rewritten.
    if (Take(Shared().pending, id)) Save();
}

void LocalNotificationCenter::CancelAll() {
    Load();
    Shared().pending.clear();
    // With a store path, this writes a file with an empty list instead of deleting it.
    Save();
}

void LocalNotificationCenter::Dismiss(int id) { Take(Shared().shown, id); }
void LocalNotificationCenter::DismissAll() { Shared().shown.clear(); }

std::vector<LocalNotification> LocalNotificationCenter::Pending() {
    Load();
    return Shared().pending;
}

bool LocalNotificationCenter::IsScheduled(int id) {
    Load();
    for (const LocalNotification& n : Shared().pending)
        if (n.Id == id) return true;
    return false;
}

std::vector<LocalNotification> LocalNotificationCenter::Shown() { return Shared().shown; }

std::optional<LocalNotification> LocalNotificationCenter::LastIntent() { return Shared().lastIntent; }

void LocalNotificationCenter::SetLastIntent(std::optional<LocalNotification> notification) {
    Shared().lastIntent = std::move(notification);
}

int LocalNotificationCenter::AddDelivered(Handler handler) { return AddHandler(0, std::move(handler)); }
int LocalNotificationCenter::AddExpired(Handler handler) { return AddHandler(1, std::move(handler)); }
int LocalNotificationCenter::AddReceived(Handler handler) { return AddHandler(2, std::move(handler)); }
void LocalNotificationCenter::RemoveHandler(int id) { Shared().handlers.erase(id); }

int LocalNotificationCenter::RequestPermission() {
    State& state = Shared();
    state.requests[state.nextRequest] = state.permissionAnswer;
    return state.nextRequest++;
}

LocalNotificationCenter::PermissionStatus LocalNotificationCenter::Status(int request) {
    State& state = Shared();
    const auto found = state.requests.find(request);
    // An id that was never issued is also reported as pending, so a caller polling with a wrong id
    // gets no error.
    if (found == state.requests.end() || !found->second) return PermissionStatus::RequestPending;
    return *found->second ? PermissionStatus::Allowed : PermissionStatus::Denied;
}

void LocalNotificationCenter::SetPermissionAnswer(std::optional<bool> granted) { Shared().permissionAnswer = granted; }

void LocalNotificationCenter::Deliver(int id) {
    Load();
    State& state = Shared();
    // The entry leaves pending, and that is saved, before any event is posted. A second Deliver or
    // an Expire for the same id then finds nothing and returns, so one schedule raises its events
    // once.
    const std::optional<LocalNotification> found = Take(state.pending, id);
    if (!found) return;
    Save();
    state.shown.push_back(*found);
    // One delivery raises two events, to the delivered handlers (kind 0) and then to the received
    // handlers (kind 2).
    Raise(0, *found);
    Raise(2, *found);
}

void LocalNotificationCenter::Expire(int id) {
    Load();
    const std::optional<LocalNotification> found = Take(Shared().pending, id);
    if (!found) return;
    Save();
    Raise(1, *found);
}

void LocalNotificationCenter::SetStorePath(std::optional<std::filesystem::path> path) {
    State& state = Shared();
    state.storePath = std::move(path);
    // Clearing the flag makes the next call read from the new place. The pending list is dropped
    // without a save, so entries are not carried over and the old file keeps its contents.
    state.loaded = false;
    state.pending.clear();
}

void LocalNotificationCenter::KeepBesidePreferences() {
    State& state = Shared();
    // This has an effect only while no explicit store path is set, since StoreFile checks that
    // first.
    state.besidePreferences = true;
    state.loaded = false;
    state.pending.clear();
}

void LocalNotificationCenter::Reset() {
    State& state = Shared();
    // Replaces everything, including the store choice, so later calls work in memory until a store
    // is chosen again. Files on disk are untouched. Handler and request ids restart at 1, so ids
    // from before must not be reused.
    state = State{};
}

}  // namespace sdk
