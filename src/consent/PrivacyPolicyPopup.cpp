/*
 * Shows the policy agreement and ends in Accept. Link fetches the service and the completion
 * source from the entity, AddListeners wires the three buttons, and Accept stores the consent,
 * marks the entity destroyed and releases the waiter.
 */
#include "consent/PrivacyPolicyPopup.hpp"

#include "consent/AutomaticConsent.hpp"
#include "consent/CompliancePages.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameEntity.hpp"
#include "services/consent/GdprService.hpp"

namespace corvane {

void PrivacyPolicyPopup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    _service = entity.hasPrivacyPolicyData() ? entity.privacyPolicyData().GdprService : nullptr;
    tcs = entity.hasAsyncCanvasView() ? entity.asyncCanvasView().Value : nullptr;
    _shownOnce = false;
}

void PrivacyPolicyPopup::Unlink() {
    RemoveListeners();
    ModalUiPopup::Unlink();
}

void PrivacyPolicyPopup::AddListeners() {
    engine::GameObject& root = gameObject();
    // Read again each time the listeners are added; without contexts the earlier value stays.
    if (Contexts* c = contexts()) _useWebView = CompliancePages::UseWebView(*c);
    if (UiButtonBase* b = AcceptButton.Get(root)) b->AddClickListener(this, &PrivacyPolicyPopup::OnAcceptButton);
    if (UiButtonBase* b = PolicyButton.Get(root)) b->AddClickListener(this, &PrivacyPolicyPopup::OnPolicyButton);
    if (UiButtonBase* b = TermsButton.Get(root)) b->AddClickListener(this, &PrivacyPolicyPopup::OnTermsButton);
    // Reported after the buttons are wired, and once per Link even if the listeners are added
    // again.
    if (!_shownOnce) {
        _shownOnce = true;
        AutomaticConsent::OnShown(*this);
    }
}

void PrivacyPolicyPopup::RemoveListeners() {
    engine::GameObject& root = gameObject();
    for (const WidgetRef<UiButtonBase>* reference : {&AcceptButton, &PolicyButton, &TermsButton})
        if (UiButtonBase* b = reference->Get(root)) b->RemoveAllClickListeners();
}

void PrivacyPolicyPopup::OnAcceptButton(UiButtonBase&) { Accept(); }

// A second call finds the entity marked destroyed and returns, so the consent is stored and the
// source completed once per popup.
void PrivacyPolicyPopup::Accept() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || entity->isDestroyed()) return;
    if (_service != nullptr) _service->GdprAnalytics(GdprStatus::OptIn);
    // Copied before the entity is marked destroyed, so completing the source does not depend on
    // this popup's members. Completing it comes last, when the consent is stored and the popup is
    // on its way out.
    const std::shared_ptr<async::CompletionSource<bool>> source = tcs;
    entity->isDestroyed(true);
    if (source) source->TrySetResult(true);
}

void PrivacyPolicyPopup::OpenPage(const std::string& url) {
    Contexts* c = contexts();
    if (c == nullptr) return;
    // The setting read when the listeners were added decides whether the click may use the web view at all.
    CompliancePages::Open(*c, url, _useWebView && CompliancePages::UseWebView(*c));
}

// The address is looked up at the click, not when the popup is linked. If the web view was allowed
// when the listeners were added but is not now, OpenPage passes false.
void PrivacyPolicyPopup::OnPolicyButton(UiButtonBase&) {
    if (Contexts* c = contexts()) OpenPage(CompliancePages::PrivacyPolicyUrl(*c));
}

void PrivacyPolicyPopup::OnTermsButton(UiButtonBase&) {
    if (Contexts* c = contexts()) OpenPage(CompliancePages::TermsUrl(*c));
}

}  // namespace corvane
