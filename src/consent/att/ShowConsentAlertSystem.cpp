/*
 * Takes a consent request off the App context and carries it to an answer. Execute reads the
 * configuration, consumes the request and either goes straight to RequestNative or opens the
 * pre-popup, whose callback leads to RequestNative on Allow. RequestNative sends the show event
 * and asks the authorisation service; when the status arrives, the outcome event, the stored
 * status and the completion follow in that order.
 */
#include "consent/att/ShowConsentAlertSystem.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "consent/att/AttService.hpp"
#include "consent/att/ConsentAlertPrePopupView.hpp"
#include "consent/att/ConsentAlertTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/IAppConfig.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

ShowConsentAlertSystem::ShowConsentAlertSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::ShowConsentAlert().Added()), _contexts(contexts) {}

void ShowConsentAlertSystem::Execute(std::vector<AppEntity*>& /*entities*/) {
    AppContext& app = *_contexts.app;
    if (!app.hasShowConsentAlert()) return;
    const IAppConfig* config = _contexts.config->hasAppConfig() ? _contexts.config->appConfig().value : nullptr;
    const int popupType = config != nullptr ? config->ConsentAlertPopupType() : 0;
    // Trigger and completion are copied before the request entity is destroyed, because the
    // component they come from goes with it. The callbacks below capture these copies.
    const std::string trigger = app.showConsentAlert().Trigger;
    const OnComplete onComplete = app.showConsentAlert().OnComplete;
    app.showConsentAlertEntity()->Destroy();
    if (config == nullptr || !config->ConsentAlertShowPreConsent()) {
        RequestNative(trigger, onComplete);
        return;
    }
    if (Tracking::Instance != nullptr)
        ConsentAlertTrackingExtension::TrackPreConsentAlertShow(*Tracking::Instance, trigger);
    // The map keeps its elements at fixed addresses, so a pointer handed to CreateAppPopup stays
    // good when other types are added later. Type 1 builds "ConsentAlertPrePopup1" once and reuses
    // it.
    auto found = _prePopups.find(popupType);
    if (found == _prePopups.end())
        found = _prePopups
                    .emplace(popupType,
                             engine::AssetReference(ConsentAlertPrePopupView::PrefabPrefix + std::to_string(popupType)))
                    .first;
    GameEntity* popup = ViewGameContextExtension::CreateAppPopup(*_contexts.game, &found->second, false);
    if (popup == nullptr) return;
    popup->AddConsentAlertPrePopup(trigger, [trigger, onComplete](ConsentAlertPrePopupResult result) {
        if (result == ConsentAlertPrePopupResult::Allow) {
            RequestNative(trigger, onComplete);
            return;
        }
        // Deny and Later both end here: the platform's prompt is not shown, and the completion
        // gets the service's present status, not a denial.
        if (onComplete && AttService::Instance != nullptr)
            onComplete(AttService::Instance->GetTrackingAuthorizationStatus());
    });
}

void ShowConsentAlertSystem::RequestNative(const std::string& trigger, OnComplete onComplete) {
    if (Tracking::Instance != nullptr)
        ConsentAlertTrackingExtension::TrackConsentAlertShow(*Tracking::Instance, trigger);
    if (AttService::Instance == nullptr) return;
    AttService::Instance->RequestTrackingAuthorization([trigger, onComplete](TrackingAuthorizationStatus status) {
        if (Tracking::Instance != nullptr) {
            // A status outside these three sends no outcome event but is still stored and passed
            // on.
            if (status == TrackingAuthorizationStatus::Restricted || status == TrackingAuthorizationStatus::Denied)
                ConsentAlertTrackingExtension::TrackConsentAlertCancel(*Tracking::Instance, trigger);
            else if (status == TrackingAuthorizationStatus::Authorized)
                ConsentAlertTrackingExtension::TrackConsentAlertOk(*Tracking::Instance, trigger);
        }
        if (AttService::Instance != nullptr) AttService::Instance->TrackingAuthorizationCurrentStatus(status);
        if (onComplete) onComplete(status);
    });
}

}  // namespace corvane
