#pragma once

#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

// Shown in place of the splash screen when content that start-up needs could not be loaded. OK completes the
// opener's task with true (the content is then tried again) and closes the popup.
class NoInternetPopupView : public engine::Cloneable<NoInternetPopupView, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "NoInternetPopup";

    WidgetRef<UiButton> OkButton;

    NoInternetPopupView() = default;
    NoInternetPopupView(const NoInternetPopupView& other) : Cloneable(other), OkButton(other.OkButton) {}

    void AddListeners() override;
    void RemoveListeners() override;

    static void BuildPrefab(engine::GameObject& root);
    // Registers the asset under its name, unless a builder of that name is there already.
    static void RegisterPrefab();

private:
    void OnOkClicked(UiButtonBase& button);
};

}  // namespace corvane
