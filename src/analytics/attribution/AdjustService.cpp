/*
 * Starts the Adjust SDK under the player's two consent statuses and passes on what it later
 * reports. Start stores the dependencies, builds the list of secrets to mask, configures the SDK
 * and, outside the editor, launches a routine that polls for the device id. That id goes to the
 * mediation callback and to a Firebase user property, while attribution changes pass through the
 * main-thread dispatcher to tracking and the attribution service. The advertising status is shared
 * state: Start sets it, later consent changes overwrite it, and the id callback reads it.
 */
#include "analytics/attribution/AdjustService.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "analytics/attribution/AdjustTrackingExtension.hpp"
#include "analytics/attribution/AttributionService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "async/Task.hpp"
#include "async/Waits.hpp"
#include "engine/Routines.hpp"
#include "sdk/analytics/Adjust.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/tracking/ITrackingServiceConfig.hpp"

namespace corvane {

namespace {

// Asks for the device id once a second until the SDK knows it; then calls `onKnown` unless the service that
// started the routine has gone (it empties the function).
async::Task<void> SetAdjustId(std::shared_ptr<std::function<void(const std::string&)>> onKnown) {
    // The first query runs before any wait, so an id that is already known is delivered without
    // delay. The routine ends after one delivery at most.
    for (;;) {
        std::string adid = sdk::Adjust::getAdid();
        if (!adid.empty()) {
            if (*onKnown) (*onKnown)(adid);
            co_return;
        }
        // Awaited in place, so that the poll allocates nothing while the id stays unknown.
        co_await async::TimerAwaitable(1.0);
    }
}

}  // namespace

AdjustService::~AdjustService() {
    // The routine shares ownership of this function object, so emptying it lets a poll still
    // running skip the callback, which captures this service. The pointer is null if Start never
    // ran or ran in the editor.
    if (_onAdidKnown) *_onAdidKnown = nullptr;
}

const char* AdjustService::StateName(StartState state) {
    switch (state) {
    case StartState::Started: return "started";
    case StartState::Disabled: return "disabled";
    case StartState::NotStarted: break;
    }
    return "not started";
}

// Replaces each occurrence of every secret with three asterisks and resumes the search just behind
// them: with the secret "12", "a12b12" becomes "a***b***".
std::string AdjustService::Mask(std::string line) const {
    for (const std::string& secret : _secrets) {
        // An empty string matches at every position, so the loop below would insert asterisks
        // without end.
        if (secret.empty()) continue;
        for (std::size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at + 3))
            line.replace(at, secret.size(), "***");
    }
    return line;
}

void AdjustService::Start(const IServiceConfig& serviceConfig, GdprStatus gdprAnalyticsStatus,
                          GdprStatus gdprAdvertisingStatus, Dependencies dependencies) {
    const sdk::AdjustEnvironment environment = sdk::AdjustEnvironment::Production;
    _logger.Info("Initialize Adjust");
    _logger.Info(std::string("AdjustEnvironment: ") + sdk::ToString(environment));
    _dependencies = std::move(dependencies);
    _advertising = gdprAdvertisingStatus;

    // Every configured secret is masked in the SDK's lines; the longest first, so no secret is left half shown.
    _secrets = {serviceConfig.AdjustAppToken(),
                std::to_string(serviceConfig.AdjustSecretId()),
                std::to_string(serviceConfig.AdjustSecretInfo1()),
                std::to_string(serviceConfig.AdjustSecretInfo2()),
                std::to_string(serviceConfig.AdjustSecretInfo3()),
                std::to_string(serviceConfig.AdjustSecretInfo4()),
                serviceConfig.AdjustLevelComplete(),
                serviceConfig.AdjustAggregatedRevenueFacebook(),
                serviceConfig.AdjustAggregatedRevenueTikTok(),
                serviceConfig.AdjustAggregatedRevenueSnapchat()};
    // The conversion value is masked only if the configuration object also implements the tracking
    // interface; otherwise the cast yields null.
    if (const auto* tracking = dynamic_cast<const ITrackingServiceConfig*>(&serviceConfig))
        _secrets.push_back(tracking->AdjustConversionValue());
    // An unset number turns into "0", and masking that would garble ordinary digits: "2024" would
    // read "2***24".
    std::erase_if(_secrets, [](const std::string& secret) { return secret.empty() || secret == "0"; });
    std::sort(_secrets.begin(), _secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

    sdk::AdjustConfig config(serviceConfig.AdjustAppToken(), environment, true);
    config.deactivateSKAdNetworkHandling();
    // Clamped before the cast, so a configured 0 becomes 1 and a 9 becomes 7.
    config.setLogLevel(static_cast<sdk::AdjustLogLevel>(std::clamp(serviceConfig.AdjustLogLevel(), 1, 7)));
    config.setLogDelegate([this](const std::string& line) { _logger.Debug(Mask(line)); });
    config.setAppSecret(serviceConfig.AdjustSecretId(), serviceConfig.AdjustSecretInfo1(),
                        serviceConfig.AdjustSecretInfo2(), serviceConfig.AdjustSecretInfo3(),
                        serviceConfig.AdjustSecretInfo4());
    MainThreadDispatcher* dispatcher = _dependencies.Dispatcher;
    config.setAttributionChangedDelegate(
        [this, dispatcher](const sdk::AdjustAttribution& attribution) {
            // Only queued here: the SDK calls from its own thread.
            if (dispatcher) dispatcher->Enqueue([this, attribution] { OnAttributionChanged(attribution); });
        },
        "Adjust");

    // Only an explicit opt-out of analytics disables the SDK; every other status leaves it
    // enabled.
    const bool enabled = gdprAnalyticsStatus != GdprStatus::OptOut;
    sdk::Adjust::setEnabled(enabled);
    if (!_dependencies.IsEditor) {
        if (gdprAdvertisingStatus == GdprStatus::OptOut) sdk::Adjust::disableThirdPartySharing();
        _onAdidKnown = std::make_shared<std::function<void(const std::string&)>>([this](const std::string& adid) {
            // The status is read when the id arrives, not when polling starts, so an advertising
            // opt-out made in between still keeps the id from mediation.
            if (_advertising != GdprStatus::OptOut && _dependencies.SetMediationUserId)
                _dependencies.SetMediationUserId(adid);
            if (_dependencies.Tracking) _dependencies.Tracking->SetFirebaseUserProperty("ad_id", adid);
        });
        engine::Routines::Start(SetAdjustId(_onAdidKnown));
    }
    sdk::Adjust::start(config);
    _state = enabled ? StartState::Started : StartState::Disabled;
}

void AdjustService::OnAttributionChanged(const sdk::AdjustAttribution& attribution) {
    if (_dependencies.Tracking) AdjustTrackingExtension::TrackAdjustCampaign(*_dependencies.Tracking, attribution);
    if (_dependencies.Attribution) _dependencies.Attribution->UpdateCampaignName(attribution.campaign);
}

// Before Start only the stored status changes, and Start then replaces it with its own argument,
// so the caller must pass the current status there.
void AdjustService::OnAdvertisingConsentChanged(GdprStatus gdprAdvertisingStatus) {
    _advertising = gdprAdvertisingStatus;
    if (_state != StartState::NotStarted && gdprAdvertisingStatus == GdprStatus::OptOut)
        sdk::Adjust::disableThirdPartySharing();
}

}  // namespace corvane
