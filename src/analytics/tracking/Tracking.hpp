#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "async/Task.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/tracking/ParameterList.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/tracking/ITrackingServiceConfig.hpp"

namespace corvane {

class IFirebaseAnalyticsProxy;
class IServiceConfig;

// The analytics hub. Until SetGdprConsent is first called every action and Firebase user property is held
// (actions in arrival order, user properties by name, the last value winning); from then on actions run at
// once while consent is given and are dropped otherwise, and so are user properties; the SDK's collection
// switch follows the consent. Firebase
// events logged here carry "version" and a running "event_index" (from 0 in each run, never stored).
// Main thread only.
class Tracking final : public ITracking {
public:
    // Sends the GET request of TrackAndRun; the task ends with true on success, false on a connection or
    // protocol error.
    using RequestSender = std::function<async::Task<bool>(const std::string& url)>;

    // The hub of this run: set by the start-up tracking step; the static reset clears it.
    static Tracking* Instance;
    static void StaticReload();

    // `config` may be null (the tracking settings then are empty); the proxy must not be null.
    Tracking(IServiceConfig* config, std::shared_ptr<IFirebaseAnalyticsProxy> firebaseAnalyticsProxy);
    ~Tracking() override;
    Tracking(const Tracking&) = delete;
    Tracking& operator=(const Tracking&) = delete;

    ILogger& Logger() override { return logger_; }
    const ITrackingServiceConfig& TrackingServiceConfig() const override;
    void SetGdprConsent(bool consent) override;
    void TrackAndRun(std::string_view url, std::function<void()> onComplete = nullptr) override;
    using ITracking::Track;
    void Track(std::span<const TrackingAction> actions) override;
    void SetFirebaseUserProperty(std::string_view name, std::string_view property) override;
    using ITracking::LogFirebaseEvent;
    void LogFirebaseEvent(int32_t version, std::string_view name,
                          const std::vector<sdk::Parameter>& parameters) override;
    void LogFirebaseEvent(int32_t version, std::string_view name, std::string_view param,
                          std::string_view value) override;
    void LogFirebaseEvent(int32_t version, std::string_view name, std::string_view param, int32_t value) override;

    // Starts Firebase Analytics for this run: collection follows the consent, the user id is the device's,
    // and the device user properties are set (the first-login time only in the first session).
    void InitializeFirebaseAnalytics(bool isFirstSession);
    // A generic event: "key", "step", "arg1".."argN", then "version" and "event_index".
    void LogGenericFirebaseEvent(int32_t version, std::string_view name, std::string_view key, std::string_view step,
                                 const std::vector<std::string>& values);

    bool HasConsent() const { return consent_; }
    bool IsConsentSet() const { return consentIsSet_; }
    int32_t FirebaseEventIndex() const { return firebaseEventIndex_; }
    std::size_t QueuedActionCount() const { return queuedActions_.size(); }
    std::size_t QueuedUserPropertyCount() const { return queuedUserProperties_.size(); }

    // The request of TrackAndRun. Until the game's web requests are wired in, the default is a stand-in that
    // makes no request and succeeds at the next frame. Null restores the default; the static reset does too.
    static void SetRequestSender(RequestSender sender);
    // The game's sender: a GET through the engine's web requests, to https addresses (plain http only to a
    // loopback host); success is an answer without a connection or protocol error.
    static async::Task<bool> SendGetRequest(const std::string& url);
    // The device memory reported as "device_ram", in megabytes.
    static int64_t SystemMemorySizeMegabytes();
    // Seconds formatted with group separators and two decimals ("1,234.57").
    static std::string FormatNumber(double value);

private:
    void Run(const TrackingAction& action);
    // Logs the event whose parameters `fill` adds, then "version" and "event_index".
    template <class Fill>
    void Log(int32_t version, std::string_view name, const Fill& fill);
    static async::Task<void> SendAndComplete(RequestSender sender, std::string url, std::function<void()> onComplete);

    LibraryLogger logger_;
    IServiceConfig* config_ = nullptr;
    std::shared_ptr<IFirebaseAnalyticsProxy> proxy_;
    std::vector<TrackingAction> queuedActions_;
    std::vector<std::pair<std::string, std::string>> queuedUserProperties_;
    bool consent_ = false;
    bool consentIsSet_ = false;
    int32_t firebaseEventIndex_ = 0;
    // The parameters of the event being logged, with "version" and "event_index" added; kept so that its
    // memory serves the next event (a second list serves an event logged while one is being logged).
    ParameterList sent_;
    bool sending_ = false;
};

}  // namespace corvane
