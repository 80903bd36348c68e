#include "sdk/facebook/FB.hpp"

#include <mutex>

#include "async/Scheduler.hpp"
#include "engine/StaticReset.hpp"

namespace sdk {

namespace {

struct State {
    bool initialized = false;
    bool initializing = false;
    int activations = 0;
    std::optional<bool> idCollection;
    std::optional<bool> autoLog;
    std::optional<bool> tracking;
    std::optional<std::vector<std::string>> options;
    std::optional<bool> networkTracking;
    std::optional<std::vector<std::string>> networkOptions;
};

State& Shared() {
    static State state;
    static std::once_flag registered;
    std::call_once(registered, [] { engine::StaticReset::Register("sdk.FB", [] { FB::Reset(); }); });
    return state;
}

}  // namespace

bool FB::IsInitialized() { return Shared().initialized; }

void FB::Init(std::function<void()> onInitComplete) {
    Shared().initializing = true;
    async::Scheduler::Main().Post([onInitComplete = std::move(onInitComplete)] {
        Shared().initialized = true;
        Shared().initializing = false;
        if (onInitComplete) onInitComplete();
    });
}

void FB::ActivateApp() { ++Shared().activations; }
int FB::ActivationCount() { return Shared().activations; }

void FB::SetAdvertiserIDCollectionEnabled(bool enabled) { Shared().idCollection = enabled; }
void FB::SetAutoLogAppEventsEnabled(bool enabled) { Shared().autoLog = enabled; }
void FB::SetAdvertiserTrackingEnabled(bool enabled) { Shared().tracking = enabled; }
void FB::SetDataProcessingOptions(std::vector<std::string> options) { Shared().options = std::move(options); }
std::optional<bool> FB::AdvertiserIDCollectionEnabled() { return Shared().idCollection; }
std::optional<bool> FB::AutoLogAppEventsEnabled() { return Shared().autoLog; }
std::optional<bool> FB::AdvertiserTrackingEnabled() { return Shared().tracking; }
std::optional<std::vector<std::string>> FB::DataProcessingOptions() { return Shared().options; }

void FB::AudienceNetworkSettings::SetAdvertiserTrackingEnabled(bool enabled) { Shared().networkTracking = enabled; }
void FB::AudienceNetworkSettings::SetDataProcessingOptions(std::vector<std::string> options) {
    Shared().networkOptions = std::move(options);
}
std::optional<bool> FB::AudienceNetworkSettings::AdvertiserTrackingEnabled() { return Shared().networkTracking; }
std::optional<std::vector<std::string>> FB::AudienceNetworkSettings::DataProcessingOptions() {
    return Shared().networkOptions;
}

void FB::Reset() { Shared() = State{}; }

}  // namespace sdk
