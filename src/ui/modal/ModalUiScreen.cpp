/*
 * Routes a screen's state changes to the shared presenting helpers, with the UiScreen's slides as
 * animations, and passes back-drag movement on to it. The presenter is looked up on the object at
 * each call and may be missing.
 */
#include "ui/modal/ModalUiScreen.hpp"

#include "engine/GameObject.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/modal/ModalPresenting.hpp"
#include "ui/modal/UiScreen.hpp"

namespace corvane {

corvane::UiScreen* ModalUiScreen::UiScreen() const { return GetComponent<corvane::UiScreen>(); }

// Without a UiScreen the object is just switched on and the callback runs at once.
void ModalUiScreen::Show(Callback callback) {
    ModalPresenting::Enter(
        *this, UiScreen(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Show(std::move(done)); },
        &corvane::UiScreen::Show, std::move(callback));
}
void ModalUiScreen::Hide(Callback callback) {
    ModalPresenting::Leave(
        *this, UiScreen(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Hide(std::move(done)); },
        &corvane::UiScreen::Hide, std::move(callback));
}
// The plain suspend runs as the end of the slide, so the object stays active while it is still
// moving.
void ModalUiScreen::Suspend(Callback callback) {
    ModalPresenting::Leave(
        *this, UiScreen(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Suspend(std::move(done)); },
        &corvane::UiScreen::Suspend, std::move(callback));
}
void ModalUiScreen::Resume(Callback callback) {
    ModalPresenting::Enter(
        *this, UiScreen(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Resume(std::move(done)); },
        &corvane::UiScreen::Resume, std::move(callback));
}

void ModalUiScreen::Drag(float drag) {
    corvane::UiScreen* screen = UiScreen();
    GameEntity* entity = LinkedEntity();
    // The drag is ignored unless presenter, entity and modal state are all there; the state must
    // be checked before it is read.
    if (screen && entity && entity->hasModalState()) screen->Drag(drag, entity->modalState().Value);
}

void ModalUiScreen::Cleanup(bool isPooled) {
    if (corvane::UiScreen* screen = UiScreen()) screen->ForgetBackActions();
    ModalStavoView::Cleanup(isPooled);
}

}  // namespace corvane
