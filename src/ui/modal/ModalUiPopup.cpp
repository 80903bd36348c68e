/*
 * Routes each state change of a popup to the shared presenting helpers: Enter for show and resume,
 * Leave for hide and suspend. Each call passes the popup's animation together with the plain
 * operation.
 */
#include "ui/modal/ModalUiPopup.hpp"

#include "engine/GameObject.hpp"
#include "ui/modal/ModalPresenting.hpp"
#include "ui/modal/UiPopup.hpp"

namespace corvane {

corvane::UiPopup* ModalUiPopup::UiPopup() const { return GetComponent<corvane::UiPopup>(); }

void ModalUiPopup::Show(Callback callback) {
    // The qualified call in the lambda is needed: a plain view.Show() would dispatch back to this
    // override and recurse without end.
    ModalPresenting::Enter(
        *this, UiPopup(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Show(std::move(done)); },
        &corvane::UiPopup::Show, std::move(callback));
}
void ModalUiPopup::Hide(Callback callback) {
    ModalPresenting::Leave(
        *this, UiPopup(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Hide(std::move(done)); },
        &corvane::UiPopup::Hide, std::move(callback));
}
void ModalUiPopup::Suspend(Callback callback) {
    ModalPresenting::Leave(
        *this, UiPopup(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Suspend(std::move(done)); },
        &corvane::UiPopup::Suspend, std::move(callback));
}
void ModalUiPopup::Resume(Callback callback) {
    ModalPresenting::Enter(
        *this, UiPopup(), [](ModalStavoView& view, Callback done) { view.ModalStavoView::Resume(std::move(done)); },
        &corvane::UiPopup::Resume, std::move(callback));
}

// Back actions are dropped here as well as in the presenter's OnDestroy, since a pooled view is
// kept rather than destroyed and its actions would otherwise stay listed.
void ModalUiPopup::Cleanup(bool isPooled) {
    if (corvane::UiPopup* popup = UiPopup()) popup->ForgetBackActions();
    ModalStavoView::Cleanup(isPooled);
}

}  // namespace corvane
