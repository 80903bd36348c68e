/*
 * Connects a presenter to its linked entity, back button, concrete view and back actions. Closing
 * only marks the linked entity Destroyed; the object itself is not touched here. Back actions are
 * filed under the presenter's own address, so one call can drop them all.
 */
#include "ui/modal/ModalPresenter.hpp"

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/views/EntityLink.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

// The link hands out a general entity pointer, and the cast relies on it being a GameEntity. A
// missing link, an empty link and a disabled entity all give null.
GameEntity* ModalPresenter::LinkedEntity() const {
    const EntityLink* link = GetComponent<EntityLink>();
    auto* entity = link ? static_cast<GameEntity*>(link->entity()) : nullptr;
    return entity && entity->isEnabled() ? entity : nullptr;
}

void ModalPresenter::GoBack() {
    // A call that comes after the object is gone ends here, before its components are looked up.
    if (!IsAlive()) return;
    if (GameEntity* entity = LinkedEntity()) entity->isDestroyed(true);
}

void ModalPresenter::OnBackButtonClicked(UiButtonBase&) {
    if (GameEntity* entity = LinkedEntity()) entity->isDestroyed(true);
}

void ModalPresenter::ForgetBackActions() { GoBackActionsExtension::RemoveAll(*Contexts::sharedInstance().app, this); }

void ModalPresenter::OnDestroy() { ForgetBackActions(); }

corvane::UiElement* ModalPresenter::UiElement() const { return GetComponent<corvane::UiElement>(); }

IThemeConfig* ModalPresenter::Theme() const {
    corvane::UiElement* element = UiElement();
    return element ? element->Theme() : nullptr;
}

// The lookup runs once and even a null result is kept, so a delegate added to the object after the
// first call is not found.
IModalDelegate* ModalPresenter::Delegate() {
    if (!_delegateLooked) {
        _delegateLooked = true;
        _delegate = GetComponent<IModalDelegate>();
    }
    return _delegate;
}

void ModalPresenter::AddListeners() {
    if (UiButtonBase* back = Back()) back->AddClickListener(this, &ModalPresenter::OnBackButtonClicked);
    if (IModalDelegate* view = Delegate()) view->AddListeners();
}

void ModalPresenter::RemoveListeners() {
    // This clears the button completely, including click listeners that other code put on it.
    if (UiButtonBase* back = Back()) back->RemoveAllClickListeners();
    if (IModalDelegate* view = Delegate()) view->RemoveListeners();
}

void ModalPresenter::AddBackAction(std::string_view operation, std::function<void()> run) {
    GoBackActionsExtension::Add(*Contexts::sharedInstance().app, this, operation, std::move(run));
}

void ModalPresenter::RemoveBackAction(std::string_view operation) {
    GoBackActionsExtension::Remove(*Contexts::sharedInstance().app, this, operation);
}

}  // namespace corvane
