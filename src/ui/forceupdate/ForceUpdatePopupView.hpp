#pragma once

#include <memory>

#include "async/CompletionSource.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class UiLabel;

// The popup that holds start-up while the installed version is older than the latest one. Update opens the
// store page and leaves the popup open; Skip (shown only while the version is not below the minimum)
// completes the opener's task with true and closes the popup.
class ForceUpdatePopupView : public engine::Cloneable<ForceUpdatePopupView, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "ForceUpdatePopup";

    WidgetRef<UiLabel> TitleLabel;
    WidgetRef<UiButton> UpdateButton;
    WidgetRef<UiButton> SkipButton;

    ForceUpdatePopupView() = default;
    ForceUpdatePopupView(const ForceUpdatePopupView& other)
        : Cloneable(other),
          TitleLabel(other.TitleLabel),
          UpdateButton(other.UpdateButton),
          SkipButton(other.SkipButton) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

    static void BuildPrefab(engine::GameObject& root);
    // Registers the asset under its name, unless a builder of that name is there already.
    static void RegisterPrefab();

private:
    void OnUpdateClicked(UiButtonBase& button);
    void OnSkipClicked(UiButtonBase& button);

    std::shared_ptr<async::CompletionSource<bool>> tcs;
};

}  // namespace corvane
