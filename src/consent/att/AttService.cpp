/*
 * Holds the platform-independent part of tracking authorisation: the published instance, the last
 * reported status and the wait for the alert before an advertisement. Derived classes supply the
 * platform's status and prompt.
 */
#include "consent/att/AttService.hpp"

#include <memory>

#include "app/CorvaneService.hpp"
#include "async/CompletionSource.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IAppConfig.hpp"

namespace corvane {

AttService* AttService::Instance = nullptr;

AttService::AttService(Contexts& contexts, ITracking* tracking)
    : Tracking(tracking), Logger(LibraryLogger::For<AttService>()), _contexts(contexts) {
    // The constructor does not publish the object; it only registers a reset that clears the
    // pointer.
    engine::StaticReset::Register("AttService", [] { AttService::Instance = nullptr; });
}

AttService::~AttService() {
    // Compared first, so destroying an older service does not clear a newer one that has taken its
    // place.
    if (Instance == this) Instance = nullptr;
}

void AttService::TrackingAuthorizationCurrentStatus(TrackingAuthorizationStatus value) {
    if (value == _trackingAuthorizationCurrentStatus) return;
    // Stored before the hook is called, so an override that reads the current status sees the new
    // value.
    _trackingAuthorizationCurrentStatus = value;
    OnTrackingAuthorizationStatusChanged(value);
}

async::Task<void> AttService::AssertConsentAlert() {
    const bool onIos = CorvaneService::Instance().CurrentPlatform.isIos;
    ConfigContext& config = *_contexts.config;
    const bool beforeAd =
        config.hasAppConfig() && config.appConfig().value && config.appConfig().value->ConsentAlertShowBeforeAd();
    // Asks the derived class for the status instead of using the stored one. On iOS with
    // NotDetermined and the setting on, the alert is requested; with Denied, or without a
    // configuration, the call ends here.
    if (!onIos || GetTrackingAuthorizationStatus() != TrackingAuthorizationStatus::NotDetermined || !beforeAd)
        co_return;
    // Shared with the callback, which completes the wait whatever the answer: the status itself is
    // ignored here.
    auto answered = std::make_shared<async::CompletionSource<bool>>();
    _contexts.app->CreateEntity()->AddShowConsentAlert(
        "ad", [answered](TrackingAuthorizationStatus) { answered->TrySetResult(true); });
    co_await answered->Task();
}

const char* ToString(TrackingAuthorizationStatus status) {
    switch (status) {
    case TrackingAuthorizationStatus::NotRequired: return "NotRequired";
    case TrackingAuthorizationStatus::NotDetermined: return "NotDetermined";
    case TrackingAuthorizationStatus::Restricted: return "Restricted";
    case TrackingAuthorizationStatus::Denied: return "Denied";
    case TrackingAuthorizationStatus::Authorized: return "Authorized";
    }
    // Reached only by a value outside the listed enumerators.
    return "NotDetermined";
}

}  // namespace corvane
