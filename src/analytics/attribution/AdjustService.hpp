#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/Adjust.hpp"
#include "services/consent/GdprStatus.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

class AttributionService;
class IServiceConfig;
class ITracking;
class MainThreadDispatcher;

// Configures and starts the attribution SDK once per run with the player's consent: enabled unless analytics
// is refused, partner sharing off when advertising is refused. The attribution result arrives on any thread
// and is handled at the next frame on the main thread. The SDK's device id is asked for once a second until
// it is known; it then becomes the Firebase user property "ad_id" and, only while advertising is not refused,
// the ad mediation SDK's user id. The SDK's log lines reach our logger with every configured secret masked.
class AdjustService {
public:
    enum class StartState { NotStarted, Started, Disabled };

    struct Dependencies {
        ITracking* Tracking = nullptr;
        MainThreadDispatcher* Dispatcher = nullptr;
        AttributionService* Attribution = nullptr;
        // Hands the device id to the ad mediation SDK.
        std::function<void(const std::string&)> SetMediationUserId;
        bool IsEditor = false;
    };

    AdjustService() = default;
    ~AdjustService();
    AdjustService(const AdjustService&) = delete;
    AdjustService& operator=(const AdjustService&) = delete;

    void Start(const IServiceConfig& serviceConfig, GdprStatus gdprAnalyticsStatus, GdprStatus gdprAdvertisingStatus,
               Dependencies dependencies);
    // A consent change after the start: refusing advertising turns partner sharing off at once (and keeps the
    // device id from the mediation SDK); nothing else of the start changes.
    void OnAdvertisingConsentChanged(GdprStatus gdprAdvertisingStatus);

    StartState State() const { return _state; }
    static const char* StateName(StartState state);
    // `line` with every configured secret (app token, secret id and parts, event tokens) replaced by "***".
    std::string Mask(std::string line) const;

private:
    void OnAttributionChanged(const sdk::AdjustAttribution& attribution);

    StartState _state = StartState::NotStarted;
    GdprStatus _advertising = GdprStatus::NotAffected;
    Dependencies _dependencies;
    std::vector<std::string> _secrets;
    // What the device-id routine calls once the id is known; emptied when the service goes.
    std::shared_ptr<std::function<void(const std::string&)>> _onAdidKnown;
    LibraryLogger _logger = LibraryLogger::For<AdjustService>();
};

}  // namespace corvane
