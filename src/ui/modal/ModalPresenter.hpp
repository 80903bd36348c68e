#pragma once

#include <functional>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class GameEntity;
class IModalDelegate;
class IThemeConfig;
class UiElement;

// What the screen and popup presenters share: the back button, the concrete view's listeners, the linked
// entity, the theme through the element on the object, and the presenter's own entries of the back-action
// list (removed when the presenter goes, so that no action outlives its view).
class ModalPresenter : public engine::Behaviour, public IUiElementDelegate {
public:
    using Done = std::function<void()>;

    WidgetRef<UiButtonBase> BackButton;

    // The entity of the object's entity link while it exists and is enabled.
    GameEntity* LinkedEntity() const;
    // Closes the modal through the stack when the object lives, is linked and its entity is enabled.
    void GoBack();
    // Takes the presenter's entries off the back-action list (its view is destroyed or pooled).
    void ForgetBackActions();

    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    ModalPresenter() = default;
    ModalPresenter(const ModalPresenter& other) : engine::Behaviour(other), BackButton(other.BackButton) {}

    void OnEnable() override { UpdateState(); }
    void OnDestroy() override;
    virtual void UpdateState() {}
    virtual void OnBackButtonClicked(UiButtonBase& button);

    corvane::UiElement* UiElement() const;
    IThemeConfig* Theme() const;
    UiButtonBase* Back() const { return BackButton.Get(gameObject()); }
    // Back button and concrete view listeners.
    void AddListeners();
    void RemoveListeners();
    void AddBackAction(std::string_view operation, std::function<void()> run);
    void RemoveBackAction(std::string_view operation);

private:
    IModalDelegate* Delegate();

    IModalDelegate* _delegate = nullptr;
    bool _delegateLooked = false;
};

}  // namespace corvane
