/*
 * Fills the advertising id field once the engine answers and keeps the send button disabled
 * throughout. Link starts the query, and Unlink drops the token that lets its answer through.
 */
#include "consent/GdprAccessDataPopup.hpp"

#include "engine/AdvertisingIdentifier.hpp"
#include "engine/GameObject.hpp"

namespace corvane {

void GdprAccessDataPopup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    // The callback keeps only a weak reference to this token, so an answer that comes after
    // Unlink, or after a second Link has replaced the token, is dropped before `this` is used.
    _alive = std::make_shared<int>(0);
    UpdateSubmitButton();
    const std::weak_ptr<int> alive = _alive;
    engine::AdvertisingIdentifier::RequestAsync(
        [this, alive](const std::string& id, bool trackingEnabled, const std::string& error) {
            if (!alive.expired()) OnAdvertisingIdentifier(id, trackingEnabled, error);
        });
}

void GdprAccessDataPopup::Unlink() {
    _alive.reset();
    ModalUiPopup::Unlink();
}

void GdprAccessDataPopup::OnAdvertisingIdentifier(const std::string& advertisingId, bool, const std::string&) {
    if (engine::InputField* field = AdvertisingIdLabel.Get(gameObject())) field->SetText(advertisingId);
    UpdateSubmitButton();
}

void GdprAccessDataPopup::UpdateSubmitButton() {
    UiButtonBase* send = SendRequestButton.Get(gameObject());
    if (send == nullptr) return;
    // An enabled button that does nothing would tell the player a request went out.
    send->IsInteractable = false;
    send->UpdateState();
}

}  // namespace corvane
