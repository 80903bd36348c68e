#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/RecordLog.hpp"

#include <mutex>
#include <thread>

#include "engine/StaticReset.hpp"

namespace sdk {

namespace {

struct State {
    std::mutex mutex;
    std::vector<AdjustEvent> events;
    RecordLog<AdjustAdRevenue> adRevenues{Adjust::recordLimit};
    std::optional<AdjustConfig> config;
    bool enabled = true;
    bool thirdPartySharing = true;
    int firstPackagesSent = 0;
    std::string adid;
    std::vector<std::pair<std::string, std::string>> sessionParameters;

    void Clear() {
        events.clear();
        config.reset();
        enabled = true;
        thirdPartySharing = true;
        firstPackagesSent = 0;
        adid.clear();
        sessionParameters.clear();
        adRevenues.Clear();
    }
};

State& Shared() {
    static State state;
    return state;
}

std::unique_lock<std::mutex> Lock() {
    static std::once_flag registered;
    std::call_once(registered, [] { engine::StaticReset::Register("sdk.Adjust", [] { Adjust::Reset(); }); });
    return std::unique_lock<std::mutex>(Shared().mutex);
}

}  // namespace

const char* ToString(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Production ? "production" : "sandbox";
}

void Adjust::start(const AdjustConfig& config) {
    AdjustConfig::LogDelegate log;
    {
        auto lock = Lock();
        Shared().config = config;
        log = config.logDelegate();
    }
    if (log && config.logLevel() <= AdjustLogLevel::Info)
        log("Start with app token " + config.appToken() + ", app secret " + std::to_string(config.secretId()) + " " +
            std::to_string(config.secretInfo(0)) + " " + std::to_string(config.secretInfo(1)) + " " +
            std::to_string(config.secretInfo(2)) + " " + std::to_string(config.secretInfo(3)) + ", environment " +
            ToString(config.environment()));
}

void Adjust::setEnabled(bool enabled) {
    auto lock = Lock();
    Shared().enabled = enabled;
}

bool Adjust::isEnabled() {
    auto lock = Lock();
    return Shared().enabled;
}

void Adjust::disableThirdPartySharing() {
    auto lock = Lock();
    Shared().thirdPartySharing = false;
}

std::string Adjust::getAdid() {
    auto lock = Lock();
    return Shared().adid;
}

void Adjust::sendFirstPackages() {
    auto lock = Lock();
    ++Shared().firstPackagesSent;
}

void Adjust::addSessionCallbackParameter(const std::string& key, const std::string& value) {
    auto lock = Lock();
    auto& parameters = Shared().sessionParameters;
    for (auto& [name, text] : parameters) {
        if (name == key) {
            text = value;
            return;
        }
    }
    parameters.emplace_back(key, value);
}

void Adjust::removeSessionCallbackParameter(const std::string& key) {
    auto lock = Lock();
    auto& parameters = Shared().sessionParameters;
    std::erase_if(parameters, [&](const auto& entry) { return entry.first == key; });
}

bool Adjust::IsStarted() {
    auto lock = Lock();
    return Shared().config.has_value();
}

std::optional<AdjustConfig> Adjust::StartedConfig() {
    auto lock = Lock();
    return Shared().config;
}

bool Adjust::IsThirdPartySharingEnabled() {
    auto lock = Lock();
    return Shared().thirdPartySharing;
}

int Adjust::FirstPackagesSent() {
    auto lock = Lock();
    return Shared().firstPackagesSent;
}

std::vector<std::pair<std::string, std::string>> Adjust::SessionCallbackParameters() {
    auto lock = Lock();
    return Shared().sessionParameters;
}

void Adjust::SetAdid(std::string adid) {
    auto lock = Lock();
    Shared().adid = std::move(adid);
}

void Adjust::FireAttribution(std::optional<std::string> campaign, std::optional<std::string> adgroup,
                             std::optional<std::string> network) {
    AdjustConfig::AttributionDelegate delegate;
    {
        auto lock = Lock();
        if (Shared().config) delegate = Shared().config->attributionDelegate();
    }
    if (!delegate) return;
    const AdjustAttribution attribution{std::move(campaign), std::move(adgroup), std::move(network)};
    std::thread worker([&] { delegate(attribution); });
    worker.join();
}

void Adjust::trackEvent(const AdjustEvent& event) {
    auto lock = Lock();
    if (!Shared().enabled) return;
    auto& events = Shared().events;
    events.push_back(event);
    if (events.size() > recordLimit)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(events.size() / 2));
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& record) {
    auto lock = Lock();
    Shared().adRevenues.Add(record);
}

std::vector<AdjustAdRevenue> Adjust::TrackedAdRevenues() {
    auto lock = Lock();
    return Shared().adRevenues.Records();
}

std::vector<AdjustEvent> Adjust::TrackedEvents() {
    auto lock = Lock();
    return Shared().events;
}

void Adjust::ClearRecords() {
    auto lock = Lock();
    Shared().events.clear();
    Shared().adRevenues.Clear();
}

void Adjust::Reset() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().Clear();
}

}  // namespace sdk
