/*
 * Turns the linked entity's events into view states: becoming top shows or resumes, losing the top
 * suspends or hides, and destruction hides and then cleans up. The listeners are added in Link,
 * and a flag records that they are on, so they can be taken off from several places.
 */
#include "ui/modal/ModalStavoView.hpp"

#include "engine/GameObject.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void ModalStavoView::Link(Contexts& contexts, GameEntity& entity) {
    // A pooled view is relinked without an unlink: end the old registrations if their entity is still alive.
    RemoveTopModalListeners();
    // The removal above reads LinkedEntity(), so the link may move to the new entity only after
    // it.
    StavoView::Link(contexts, entity);
    entity.AddTopModalListener(this);
    entity.AddTopModalRemovedListener(this);
    _listeningTopModal = true;
}

void ModalStavoView::Unlink() {
    RemoveTopModalListeners();
    StavoView::Unlink();
}

void ModalStavoView::OnDestroyed(GameEntity& entity) {
    // Read now because an override of Hide may call back after an animation, when the entity may
    // no longer be usable.
    const bool isPooled = entity.isPooled();
    Hide([isPooled](ModalStavoView& view) { view.Cleanup(isPooled); });
}

// An entity without a modal state counts as newly shown, not resumed.
void ModalStavoView::OnTopModal(GameEntity& entity) {
    if (entity.hasModalState() && entity.modalState().Value == ModalState::Resume)
        Resume();
    else
        Show();
}

// A destroyed entity that is not suspended is left alone here, because OnDestroyed runs the Hide
// that carries the cleanup.
void ModalStavoView::OnTopModalRemoved(GameEntity& entity) {
    if (entity.hasModalState() && entity.modalState().Value == ModalState::Suspend)
        Suspend();
    else if (!entity.isDestroyed())
        Hide();
}

void ModalStavoView::Show(Callback callback) {
    gameObject().SetActive(true);
    if (callback) callback(*this);
}

void ModalStavoView::Hide(Callback callback) {
    gameObject().SetActive(false);
    if (callback) callback(*this);
}

void ModalStavoView::Suspend(Callback callback) {
    gameObject().SetActive(false);
    if (callback) callback(*this);
}

void ModalStavoView::Resume(Callback callback) {
    gameObject().SetActive(true);
    if (callback) callback(*this);
}

void ModalStavoView::OnDestroy() {
    RemoveTopModalListeners();
    StavoView::OnDestroy();
}

void ModalStavoView::RemoveTopModalListeners() {
    if (!_listeningTopModal) return;
    // Cleared first, so a later call, such as OnDestroy after Unlink, does nothing.
    _listeningTopModal = false;
    if (GameEntity* entity = LinkedEntity()) {
        if (entity->hasTopModalListener()) entity->RemoveTopModalListener(this, true);
        if (entity->hasTopModalRemovedListener()) entity->RemoveTopModalRemovedListener(this, true);
    }
}

}  // namespace corvane
