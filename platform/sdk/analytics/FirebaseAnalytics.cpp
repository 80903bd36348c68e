#include "sdk/analytics/FirebaseAnalytics.hpp"

#include <mutex>

#include "engine/StaticReset.hpp"

namespace sdk {

namespace {

struct State {
    std::mutex mutex;
    std::vector<FirebaseAnalytics::Event> events;
    std::vector<FirebaseAnalytics::UserProperty> properties;
    std::optional<bool> collectionEnabled;
    std::optional<std::string> userId;
};

State& Shared() {
    static State state;
    return state;
}

template <class T>
void Cap(std::vector<T>& records) {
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

void FirebaseAnalytics::ClearRecords() {
    auto lock = Lock();
    Shared().events.clear();
    Shared().properties.clear();
}

void FirebaseAnalytics::Reset() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    State& state = Shared();
    state.events.clear();
    state.properties.clear();
    state.collectionEnabled.reset();
    state.userId.reset();
}

}  // namespace sdk
