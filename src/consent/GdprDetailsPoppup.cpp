/*
 * Puts the product name into the localized title when linked, and closes the popup from the back
 * button by marking its entity as destroyed.
 */
#include "consent/GdprDetailsPoppup.hpp"

#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

void GdprDetailsPoppup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    UiLabel* title = Title.Get(gameObject());
    // Without a localization the label keeps the text it already has.
    if (title != nullptr && contexts.app->hasLocalization() && contexts.app->localization().value)
        title->Text(contexts.app->localization().value->GdprDetailsTitle(engine::Application::productName()));
}

void GdprDetailsPoppup::AddListeners() {
    if (UiButtonBase* b = BackButton.Get(gameObject())) b->AddClickListener(this, &GdprDetailsPoppup::OnBackButton);
}

void GdprDetailsPoppup::RemoveListeners() {
    // Names the same handler as AddListeners, so the two must change together.
    if (UiButtonBase* b = BackButton.Get(gameObject())) b->RemoveClickListener(this, &GdprDetailsPoppup::OnBackButton);
}

void GdprDetailsPoppup::OnBackButton(UiButtonBase&) {
    // A second press finds the entity already marked and does nothing.
    if (GameEntity* entity = LinkedEntity(); entity != nullptr && !entity->isDestroyed()) entity->isDestroyed(true);
}

}  // namespace corvane
