#pragma once

#include <string_view>

#include "tween/Tween.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

// The blocking popup shown while the game is offline; the reachability service closes it when a probe
// succeeds again. Retry only shows the busy indicator for a second of real time: the next probe comes on the
// service's own schedule.
class ReachabilityPopupView : public engine::Cloneable<ReachabilityPopupView, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr std::string_view PrefabName = "ReachabilityPopup";
    // How long a retry shows the busy indicator, in unscaled seconds.
    static constexpr float RetrySeconds = 1.0f;

    WidgetRef<UiButton> RetryButton;

    ReachabilityPopupView() = default;
    ReachabilityPopupView(const ReachabilityPopupView& other) : Cloneable(other), RetryButton(other.RetryButton) {}

    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroyed(GameEntity& entity) override;
    void Cleanup(bool isPooled) override;

    static void BuildPrefab(engine::GameObject& root);
    // Registers the popup's template under its asset name, unless one of that name is there already.
    static void RegisterPrefab();

protected:
    void OnDestroy() override;

private:
    void OnRetryClicked(UiButtonBase& button);
    void StopRetry();

    tween::Tween _retryTween;
};

}  // namespace corvane
