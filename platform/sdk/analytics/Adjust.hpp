#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

// One event of the attribution SDK: its event token, callback and partner parameters (in the order they
// were added), revenue, transaction id and callback id.
class AdjustEvent {
public:
    explicit AdjustEvent(std::string eventToken) : eventToken_(std::move(eventToken)) {}

    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters_.emplace_back(std::move(key), std::move(value));
    }
    void addPartnerParameter(std::string key, std::string value) {
        partnerParameters_.emplace_back(std::move(key), std::move(value));
    }
    void setRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    void setTransactionId(std::string id) { transactionId_ = std::move(id); }
    void setCallbackId(std::string id) { callbackId_ = std::move(id); }

    const std::string& eventToken() const { return eventToken_; }
    const std::vector<std::pair<std::string, std::string>>& callbackParameters() const { return callbackParameters_; }
    const std::vector<std::pair<std::string, std::string>>& partnerParameters() const { return partnerParameters_; }
    const std::optional<double>& revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }
    const std::string& transactionId() const { return transactionId_; }
    const std::string& callbackId() const { return callbackId_; }

private:
    std::string eventToken_;
    std::vector<std::pair<std::string, std::string>> callbackParameters_;
    std::vector<std::pair<std::string, std::string>> partnerParameters_;
    std::optional<double> revenue_;
    std::string currency_;
    std::string transactionId_;
    std::string callbackId_;
};

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };

const char* ToString(AdjustEnvironment environment);

// What the SDK knows about where the install came from. Any member may be missing.
struct AdjustAttribution {
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> network;
};

// The SDK's start configuration.
class AdjustConfig {
public:
    using LogDelegate = std::function<void(const std::string&)>;
    using AttributionDelegate = std::function<void(const AdjustAttribution&)>;

    AdjustConfig(std::string appToken, AdjustEnvironment environment, bool allowSuppressLogLevel)
        : appToken_(std::move(appToken)), environment_(environment), allowSuppressLogLevel_(allowSuppressLogLevel) {}

    void deactivateSKAdNetworkHandling() { skAdNetworkHandling_ = false; }
    void setLogLevel(AdjustLogLevel level) { logLevel_ = level; }
    void setLogDelegate(LogDelegate delegate) { logDelegate_ = std::move(delegate); }
    void setAppSecret(int64_t secretId, int64_t info1, int64_t info2, int64_t info3, int64_t info4) {
        secretId_ = secretId;
        secretInfo_[0] = info1;
        secretInfo_[1] = info2;
        secretInfo_[2] = info3;
        secretInfo_[3] = info4;
    }
    void setAttributionChangedDelegate(AttributionDelegate delegate, std::string sceneName) {
        attributionDelegate_ = std::move(delegate);
        sceneName_ = std::move(sceneName);
    }

    const std::string& appToken() const { return appToken_; }
    AdjustEnvironment environment() const { return environment_; }
    bool allowSuppressLogLevel() const { return allowSuppressLogLevel_; }
    bool skAdNetworkHandling() const { return skAdNetworkHandling_; }
    AdjustLogLevel logLevel() const { return logLevel_; }
    const LogDelegate& logDelegate() const { return logDelegate_; }
    int64_t secretId() const { return secretId_; }
    int64_t secretInfo(int index) const { return secretInfo_[index]; }
    const AttributionDelegate& attributionDelegate() const { return attributionDelegate_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    std::string appToken_;
    AdjustEnvironment environment_;
    bool allowSuppressLogLevel_;
    bool skAdNetworkHandling_ = true;
    AdjustLogLevel logLevel_ = AdjustLogLevel::Info;
    LogDelegate logDelegate_;
    int64_t secretId_ = 0;
    int64_t secretInfo_[4] = {0, 0, 0, 0};
    AttributionDelegate attributionDelegate_;
    std::string sceneName_;
};

// Stand-in of the attribution SDK: start, the enabled and partner-sharing switches, the device id, session
// callback parameters and event tracking. Every tracked event is recorded in order (capped like the other
// analytics stand-ins); while the SDK is disabled nothing is recorded as sent. Nothing leaves the process.
// Any thread may call. A started SDK writes its start line through the configured log delegate, as the real
// one does at verbose levels (with its configuration in it).
// One ad-revenue record of the attribution SDK: the source, the revenue with its currency, and the
// network, ad unit and placement.
class AdjustAdRevenue {
public:
    explicit AdjustAdRevenue(std::string source) : source_(std::move(source)) {}
    // The setters copy into the record's own texts, so a record that is filled again keeps its memory.
    void setRevenue(double amount, std::string_view currency) {
        revenue_ = amount;
        currency_.assign(currency);
    }
    void setAdRevenueNetwork(std::string_view value) { network_.assign(value); }
    void setAdRevenueUnit(std::string_view value) { unit_.assign(value); }
    void setAdRevenuePlacement(std::string_view value) { placement_.assign(value); }

    const std::string& source() const { return source_; }
    double revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }
    const std::string& network() const { return network_; }
    const std::string& unit() const { return unit_; }
    const std::string& placement() const { return placement_; }

private:
    std::string source_;
    double revenue_ = 0.0;
    std::string currency_;
    std::string network_;
    std::string unit_;
    std::string placement_;
};

// Stand-in of the attribution SDK's event tracking: every tracked event is recorded in order (capped like
// the other analytics stand-ins). Nothing leaves the process. Any thread may call.
class Adjust {
public:
    static constexpr std::size_t recordLimit = 10000;

    static void start(const AdjustConfig& config);
    static void setEnabled(bool enabled);
    static bool isEnabled();
    // Turns off the sharing of data with outside partners (for good, in this stand-in).
    static void disableThirdPartySharing();
    // The device id; empty until the SDK knows it.
    static std::string getAdid();
    static void sendFirstPackages();
    static void addSessionCallbackParameter(const std::string& key, const std::string& value);
    static void removeSessionCallbackParameter(const std::string& key);
    static void trackEvent(const AdjustEvent& event);
    static void trackAdRevenue(const AdjustAdRevenue& record);
    static std::vector<AdjustAdRevenue> TrackedAdRevenues();

    // For tests and the headless run.
    static std::vector<AdjustEvent> TrackedEvents();
    static bool IsStarted();
    static std::optional<AdjustConfig> StartedConfig();
    static bool IsThirdPartySharingEnabled();
    static int FirstPackagesSent();
    static std::vector<std::pair<std::string, std::string>> SessionCallbackParameters();
    static void SetAdid(std::string adid);
    // Delivers an attribution result to the started configuration's delegate from a worker thread, as the
    // SDK does; returns once the delegate has returned.
    static void FireAttribution(std::optional<std::string> campaign, std::optional<std::string> adgroup,
                                std::optional<std::string> network);
    static void ClearRecords();
    static void Reset();
};

}  // namespace sdk
