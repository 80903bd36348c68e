#pragma once

#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class Contexts;

// Tells the player that no video can be played now; its OK button closes it.
class NoAdsAvailablePopupView : public engine::Cloneable<NoAdsAvailablePopupView, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* AssetName = "NoAdsPopup";

    WidgetRef<UiButton> OkButton;

    NoAdsAvailablePopupView() = default;
    NoAdsAvailablePopupView(const NoAdsAvailablePopupView& other) : Cloneable(other), OkButton(other.OkButton) {}

    // Opens the popup as a game popup (not pooled).
    static void Open(Contexts& contexts);
    static void BuildPrefab(engine::GameObject& root);

    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnOkClicked(UiButtonBase& button);
};

}  // namespace corvane
