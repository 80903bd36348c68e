/*
 * Carries the popup from link to start. Link takes the service and the completion source from the
 * entity and shows the stored answers on the switches. AddListeners then wires the widgets, and a
 * toggled switch leads back to CheckButtonsEnabled, which decides whether Start can be pressed.
 * StartGame is the single exit: it stores the answers, marks the entity destroyed, and either
 * completes the source or passes it on to the opt-out popup.
 */
#include "consent/GdprPopup.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "consent/AutomaticConsent.hpp"
#include "consent/CompliancePages.hpp"
#include "consent/GdprTrackingExtension.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "services/consent/GdprService.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

// Copies the widget references and nothing else. The service, the completion source and _shownOnce
// keep their default values, so a clone holds no session state until Link fills it in.
GdprPopup::GdprPopup(const GdprPopup& other)
    : Cloneable(other),
      PpInfoButton(other.PpInfoButton),
      TosInfoButton(other.TosInfoButton),
      AdvertisingButton(other.AdvertisingButton),
      AdvertisingSwitch(other.AdvertisingSwitch),
      AdvertisingDetailsButton(other.AdvertisingDetailsButton),
      AgeButton(other.AgeButton),
      AgeSwitch(other.AgeSwitch),
      TosButton(other.TosButton),
      TosSwitch(other.TosSwitch),
      Title(other.Title),
      StartButton(other.StartButton),
      DetailsButton(other.DetailsButton) {}

void GdprPopup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    // An entity without GDPR data leaves the service null: the switches then show off and
    // StartGame returns without storing anything.
    _gdprService = entity.hasGdprData() ? entity.gdprData().GdprService : nullptr;
    tcs = entity.hasAsyncCanvasView() ? entity.asyncCanvasView().Value : nullptr;
    // Reset with each link, so a popup instance that is linked again reports itself to
    // AutomaticConsent again.
    _shownOnce = false;
    if (UiLabel* title = Title.Get(gameObject())) {
        if (contexts.app->hasLocalization() && contexts.app->localization().value)
            title->Text(contexts.app->localization().value->GdprTitle(engine::Application::productName()));
    }
    const GdprService* service = _gdprService;
    // Only OptIn shows as on; any other status, or a missing service, shows as off. The switches
    // are set with false here, where Toggle passes true, and Link ends with its own
    // CheckButtonsEnabled call, so Start's first state does not depend on a toggle listener.
    if (UiSwitch* s = AdvertisingSwitch.Get(gameObject()))
        s->SetIsToggled(service != nullptr && service->GdprAdvertising() == GdprStatus::OptIn, false);
    if (UiSwitch* s = AgeSwitch.Get(gameObject()))
        s->SetIsToggled(service != nullptr && service->GdprAge() == GdprStatus::OptIn, false);
    if (UiSwitch* s = TosSwitch.Get(gameObject()))
        s->SetIsToggled(service != nullptr && service->PrivacyPolicyAccepted(), false);
    CheckButtonsEnabled();
}

void GdprPopup::Unlink() {
    RemoveListeners();
    ModalUiPopup::Unlink();
}

// Start is worked out again from the switches each time the popup resumes.
void GdprPopup::Resume(Callback callback) {
    ModalUiPopup::Resume(std::move(callback));
    CheckButtonsEnabled();
}

// A switch that cannot be found counts as off, so Start stays disabled if the age or terms switch
// is missing.
bool GdprPopup::IsOn(const WidgetRef<UiSwitch>& reference) const {
    UiSwitch* s = reference.Get(gameObject());
    return s != nullptr && s->IsToggled();
}

// Advertising has no say here: with age and terms on and advertising off, Start is enabled; with
// age on and terms off, it is not. UpdateState has to follow the assignment, as it works from the
// new IsInteractable value.
void GdprPopup::CheckButtonsEnabled() {
    UiButtonBase* start = StartButton.Get(gameObject());
    if (start == nullptr) return;
    start->IsInteractable = IsOn(AgeSwitch) && IsOn(TosSwitch);
    start->UpdateState();
}

void GdprPopup::AddListeners() {
    engine::GameObject& root = gameObject();
    if (UiButtonBase* b = AdvertisingButton.Get(root)) b->AddClickListener(this, &GdprPopup::OnAdvertisingButton);
    if (UiButtonBase* b = AgeButton.Get(root)) b->AddClickListener(this, &GdprPopup::OnAgeButton);
    if (UiButtonBase* b = TosButton.Get(root)) b->AddClickListener(this, &GdprPopup::OnTosButton);
    for (const WidgetRef<UiSwitch>* reference : {&AdvertisingSwitch, &AgeSwitch, &TosSwitch})
        if (UiSwitch* s = reference->Get(root)) s->AddToggleListener(this, &GdprPopup::OnSwitchToggled);
    if (UiButtonBase* b = AdvertisingDetailsButton.Get(root))
        b->AddClickListener(this, &GdprPopup::OnAdvertisingDetailsButton);
    if (UiButtonBase* b = DetailsButton.Get(root)) b->AddClickListener(this, &GdprPopup::OnDetailsButton);
    if (UiButtonBase* b = PpInfoButton.Get(root)) b->AddClickListener(this, &GdprPopup::OnPpInfoButton);
    if (UiButtonBase* b = TosInfoButton.Get(root)) b->AddClickListener(this, &GdprPopup::OnTosInfoButton);
    if (UiButtonBase* b = StartButton.Get(root)) b->AddClickListener(this, &GdprPopup::OnStartButton);
    // Runs after the listeners are in place, so whatever OnShown does to the popup finds it wired.
    // The flag is set before the call and holds until the next Link, so adding the listeners again
    // does not report the popup twice.
    if (!_shownOnce) {
        _shownOnce = true;
        AutomaticConsent::OnShown(*this);
    }
}

void GdprPopup::RemoveListeners() {
    engine::GameObject& root = gameObject();
    for (const WidgetRef<UiButtonBase>* reference :
         {&PpInfoButton, &TosInfoButton, &AdvertisingButton, &AdvertisingDetailsButton, &AgeButton, &TosButton,
          &StartButton, &DetailsButton})
        if (UiButtonBase* b = reference->Get(root)) b->RemoveAllClickListeners();
    for (const WidgetRef<UiSwitch>* reference : {&AdvertisingSwitch, &AgeSwitch, &TosSwitch})
        if (UiSwitch* s = reference->Get(root)) s->RemoveAllToggleListeners();
}

// Flips whatever the switch shows now, so a press on the row's button and a press on the switch
// itself start from the same state.
void GdprPopup::Toggle(const WidgetRef<UiSwitch>& reference) {
    if (UiSwitch* s = reference.Get(gameObject())) s->SetIsToggled(!s->IsToggled(), true);
}

void GdprPopup::OnAdvertisingButton(UiButtonBase&) { Toggle(AdvertisingSwitch); }
void GdprPopup::OnAgeButton(UiButtonBase&) { Toggle(AgeSwitch); }
void GdprPopup::OnTosButton(UiButtonBase&) { Toggle(TosSwitch); }
void GdprPopup::OnSwitchToggled(UiSwitch&) { CheckButtonsEnabled(); }

void GdprPopup::OnAdvertisingDetailsButton(UiButtonBase&) {
    if (Contexts* c = contexts())
        CompliancePages::OpenPopup(*c, Assets::GetCatalogCollection(*c)->Gdpr.GdprAdvertisingPartnersPopupRef);
}

void GdprPopup::OnDetailsButton(UiButtonBase&) {
    if (Contexts* c = contexts())
        CompliancePages::OpenPopup(*c, Assets::GetCatalogCollection(*c)->Gdpr.GdprDetailsPopupRef);
}

void GdprPopup::ShowWebPage(const std::string& url) {
    if (Contexts* c = contexts()) CompliancePages::Open(*c, url);
}

void GdprPopup::OnPpInfoButton(UiButtonBase&) {
    if (Contexts* c = contexts()) CompliancePages::OpenPrivacyPolicy(*c);
}

void GdprPopup::OnTosInfoButton(UiButtonBase&) {
    if (Contexts* c = contexts()) CompliancePages::OpenTerms(*c);
}

void GdprPopup::OnStartButton(UiButtonBase&) { StartGame(); }

// Safe to reach more than once: the first successful pass marks the entity destroyed, and a later
// one returns at the first check.
void GdprPopup::StartGame() {
    GameEntity* entity = LinkedEntity();
    Contexts* c = contexts();
    if (entity == nullptr || entity->isDestroyed() || c == nullptr || _gdprService == nullptr) return;
    // A press that the interactable check let through (or a script) cannot start without age and terms.
    if (!IsOn(AgeSwitch) || !IsOn(TosSwitch)) return;
    GdprService& service = *_gdprService;
    const bool advertising = IsOn(AdvertisingSwitch);
    // Advertising is stored as an explicit OptOut when its switch is off. Age and analytics can be
    // stored as OptIn without another look, because the check above has already required both the
    // age and the terms switch.
    service.GdprAdvertising(advertising ? GdprStatus::OptIn : GdprStatus::OptOut);
    service.GdprAge(GdprStatus::OptIn);
    service.GdprAnalytics(GdprStatus::OptIn);
    // The local copy keeps the source alive whatever happens to this popup's own members once its
    // entity is marked destroyed.
    const std::shared_ptr<async::CompletionSource<bool>> source = tcs;
    // Comes before the source completes, so code that resumes from the wait already finds this
    // popup's entity marked destroyed.
    entity->isDestroyed(true);
    if (advertising) {
        if (source) source->TrySetResult(true);
        return;
    }
    // The event is sent only on the path without advertising. Its values are read back from the
    // service: with OptOut and OptIn just stored, advertising is reported as false and analytics
    // as true.
    if (Tracking::Instance != nullptr)
        GdprTrackingExtension::TrackGdprOptOut(*Tracking::Instance, service.GdprAdvertising() != GdprStatus::OptOut,
                                               service.GdprAnalytics() != GdprStatus::OptOut, "gdpr");
    // The source is handed on uncompleted, so whoever waits for this popup goes on waiting through
    // the opt-out popup. Without a source a new one is made, since the popup is created with one
    // either way.
    auto fresh = source ? source : std::make_shared<async::CompletionSource<bool>>();
    GameEntity* popup = ViewGameContextExtension::CreateAsyncAppPopup(
        *c->game, &Assets::GetCatalogCollection(*c)->Gdpr.GdprOptOutPopupRef, fresh, false);
    if (popup != nullptr) popup->AddGdprOptOutData(&service);
}

}  // namespace corvane
