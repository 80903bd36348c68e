/*
 * Shows the privacy settings and stores the player's answer about advertising. Link takes the
 * service and the completion source from the entity and sets the switch from the stored status;
 * the buttons flip that switch or open further popups and pages. Save stores the answer, announces
 * it through a new app entity, completes the source and closes the popup. A non-null source marks
 * the start-up case, in which the back button is hidden and AutomaticConsent is told that the
 * popup is shown.
 */
#include "consent/GdprOptOutPopup.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "consent/AutomaticConsent.hpp"
#include "consent/CompliancePages.hpp"
#include "consent/GdprTrackingExtension.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "services/consent/GdprService.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

// Leaves out `_service`, `_tcs` and `_shownOnce`, which belong to one linked entity and are set by
// Link.
GdprOptOutPopup::GdprOptOutPopup(const GdprOptOutPopup& other)
    : Cloneable(other),
      PpInfoButton(other.PpInfoButton),
      TosInfoButton(other.TosInfoButton),
      AdvertisingButton(other.AdvertisingButton),
      AdvertisingSwitch(other.AdvertisingSwitch),
      AdvertisingDetailsButton(other.AdvertisingDetailsButton),
      AccessDataButton(other.AccessDataButton),
      DeleteDataButton(other.DeleteDataButton),
      SaveButton(other.SaveButton),
      BackButton(other.BackButton) {}

void GdprOptOutPopup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    // Service and source come from optional components, so either may be null; the code that uses
    // them allows for that.
    _service = entity.hasGdprOptOutData() ? entity.gdprOptOutData().GdprService : nullptr;
    _tcs = entity.hasAsyncCanvasView() ? entity.asyncCanvasView().Value : nullptr;
    _shownOnce = false;
    // During start-up the back key does nothing: leaving without saving would keep loading waiting.
    if (UiButtonBase* back = BackButton.Get(gameObject())) back->gameObject().SetActive(_tcs == nullptr);
    bool on = false;
    if (_service != nullptr) {
        const GdprStatus advertising = _service->GdprAdvertising();
        // Under CCPA the switch is on unless the player has opted out; elsewhere only an explicit
        // opt-in turns it on. A status that is neither therefore shows as on in the first case and
        // off in the second.
        on = _service->IsUserAffectedByCcpa() ? advertising != GdprStatus::OptOut : advertising == GdprStatus::OptIn;
    }
    if (UiSwitch* s = AdvertisingSwitch.Get(gameObject())) s->SetIsToggled(on, false);
}

void GdprOptOutPopup::Unlink() {
    RemoveListeners();
    ModalUiPopup::Unlink();
}

void GdprOptOutPopup::AddListeners() {
    engine::GameObject& root = gameObject();
    if (UiButtonBase* b = AdvertisingButton.Get(root)) b->AddClickListener(this, &GdprOptOutPopup::OnAdvertisingButton);
    if (UiButtonBase* b = AdvertisingDetailsButton.Get(root))
        b->AddClickListener(this, &GdprOptOutPopup::OnAdvertisingDetailsButton);
    if (UiButtonBase* b = AccessDataButton.Get(root)) b->AddClickListener(this, &GdprOptOutPopup::OnAccessDataButton);
    if (UiButtonBase* b = DeleteDataButton.Get(root)) b->AddClickListener(this, &GdprOptOutPopup::OnDeleteDataButton);
    if (UiButtonBase* b = PpInfoButton.Get(root)) b->AddClickListener(this, &GdprOptOutPopup::OnPpInfoButton);
    if (UiButtonBase* b = TosInfoButton.Get(root)) b->AddClickListener(this, &GdprOptOutPopup::OnTosInfoButton);
    if (UiButtonBase* b = SaveButton.Get(root)) b->AddClickListener(this, &GdprOptOutPopup::OnSaveButton);
    // Comes after the listeners are attached, so the buttons already respond when AutomaticConsent
    // hears of the popup. The flag limits the report to one for each Link.
    if (!_shownOnce && _tcs != nullptr) {
        // Set before the call, so that an AddListeners reached from inside OnShown would not
        // report again.
        _shownOnce = true;
        AutomaticConsent::OnShown(*this);
    }
}

void GdprOptOutPopup::RemoveListeners() {
    engine::GameObject& root = gameObject();
    // BackButton is not in this list because AddListeners attaches nothing to it.
    for (const WidgetRef<UiButtonBase>* reference :
         {&PpInfoButton, &TosInfoButton, &AdvertisingButton, &AdvertisingDetailsButton, &AccessDataButton,
          &DeleteDataButton, &SaveButton})
        if (UiButtonBase* b = reference->Get(root)) b->RemoveAllClickListeners();
}

// Only flips the switch; the service learns of the choice in Save.
void GdprOptOutPopup::OnAdvertisingButton(UiButtonBase&) {
    if (UiSwitch* s = AdvertisingSwitch.Get(gameObject())) s->SetIsToggled(!s->IsToggled(), true);
}

void GdprOptOutPopup::OnAdvertisingDetailsButton(UiButtonBase&) {
    if (Contexts* c = contexts())
        CompliancePages::OpenPopup(*c, Assets::GetCatalogCollection(*c)->Gdpr.GdprAdvertisingPartnersPopupRef);
}

void GdprOptOutPopup::OnAccessDataButton(UiButtonBase&) {
    if (Contexts* c = contexts())
        CompliancePages::OpenPopup(*c, Assets::GetCatalogCollection(*c)->Gdpr.GdprAccessDataPopupRef);
}

void GdprOptOutPopup::OnDeleteDataButton(UiButtonBase&) {
    if (Contexts* c = contexts())
        CompliancePages::OpenPopup(*c, Assets::GetCatalogCollection(*c)->Gdpr.GdprDeleteDataPopupRef);
}

void GdprOptOutPopup::ShowWebPage(const std::string& url) {
    if (Contexts* c = contexts()) CompliancePages::Open(*c, url);
}

void GdprOptOutPopup::OnPpInfoButton(UiButtonBase&) {
    if (Contexts* c = contexts()) CompliancePages::OpenPrivacyPolicy(*c);
}

void GdprOptOutPopup::OnTosInfoButton(UiButtonBase&) {
    if (Contexts* c = contexts()) CompliancePages::OpenTerms(*c);
}

void GdprOptOutPopup::OnSaveButton(UiButtonBase&) { Save(); }

void GdprOptOutPopup::Save() {
    GameEntity* entity = LinkedEntity();
    Contexts* c = contexts();
    // Once the popup is closing, another press must not store or track the answer again.
    if (entity == nullptr || entity->isDestroyed() || c == nullptr) return;
    UiSwitch* s = AdvertisingSwitch.Get(gameObject());
    // A missing switch counts as off.
    const bool on = s != nullptr && s->IsToggled();
    // Only the run's own store can take an answer; the default service (no store yet) cannot.
    auto* service = dynamic_cast<GdprService*>(_service);
    if (service == nullptr) {
        engine::Console::LogWarning("The privacy settings have no consent store to save to; nothing was changed");
    } else {
        // Stored before tracking, because the call below reads the advertising status back from
        // the service.
        service->GdprAdvertising(on ? GdprStatus::OptIn : GdprStatus::OptOut);
        if (!on && Tracking::Instance != nullptr)
            GdprTrackingExtension::TrackGdprOptOut(*Tracking::Instance,
                                                   service->GdprAdvertising() != GdprStatus::OptOut,
                                                   service->GdprAnalytics() != GdprStatus::OptOut, "privacy_settings");
        // The signal travels on an entity of its own and is raised for opt-in and opt-out alike.
        c->app->CreateEntity()->isGdprConsentUpdated(true);
    }
    // A local copy keeps the source alive during the call below, even if the code waiting on it
    // runs at once and the popup goes away.
    const std::shared_ptr<async::CompletionSource<bool>> source = _tcs;
    // Completed even when there was no store to save to, since loading would otherwise keep
    // waiting.
    if (source) source->TrySetResult(true);
    // Looked up again instead of reusing `entity`, because completing the source may already have
    // closed or unlinked the popup.
    if (GameEntity* still = LinkedEntity(); still != nullptr && !still->isDestroyed()) still->isDestroyed(true);
}

}  // namespace corvane
