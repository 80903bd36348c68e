/*
 * Closes the popup from its Ok button: the handler that AddListeners attaches and RemoveListeners
 * takes off marks the linked entity as destroyed.
 */
#include "consent/GdprFailPopup.hpp"

#include "engine/GameObject.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void GdprFailPopup::AddListeners() {
    if (UiButtonBase* b = OkButton.Get(gameObject())) b->AddClickListener(this, &GdprFailPopup::OnOkButton);
}

void GdprFailPopup::RemoveListeners() {
    if (UiButtonBase* b = OkButton.Get(gameObject())) b->RemoveClickListener(this, &GdprFailPopup::OnOkButton);
}

void GdprFailPopup::OnOkButton(UiButtonBase&) {
    // An entity that is absent or already marked is left alone.
    if (GameEntity* entity = LinkedEntity(); entity != nullptr && !entity->isDestroyed()) entity->isDestroyed(true);
}

}  // namespace corvane
