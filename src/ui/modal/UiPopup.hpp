#pragma once

#include <string_view>

#include "tween/Tween.hpp"
#include "ui/modal/ModalPresenter.hpp"
#include "ui/widgets/UiImage.hpp"

namespace engine {
class CanvasGroup;
}

namespace corvane {

// The presenter of a popup: fades and scales in over the dimmer, out again when it closes or another popup
// covers it. While shown, its back action (or a blocker, when its back button is inactive or missing)
// stands in the back-action list; listeners are on only while fully shown.
class UiPopup : public engine::Cloneable<UiPopup, ModalPresenter> {
public:
    WidgetRef<UiImage> Popup;
    // Show and hide at once (suspend and resume still take the theme's time).
    bool Animate = true;

    UiPopup() = default;
    UiPopup(const UiPopup& other) : Cloneable(other), Popup(other.Popup), Animate(other.Animate) {}
    ~UiPopup() override;

    bool CanGoBack() const;
    // Occupies the top of the back-action list and does nothing.
    void BlockGoBack() {}

    void Show(Done done);
    void Hide(Done done);
    void Suspend(Done done);
    void Resume(Done done);
    void KillTweens();

protected:
    void Awake() override;
    void OnDestroy() override;
    void UpdateState() override;

private:
    engine::CanvasGroup* Group() const;
    tween::Sequence Animation(float alpha, float scale, float duration, tween::Ease scaleEase);
    float Duration() const;

    tween::Sequence _showTween;
    tween::Sequence _hideTween;
    tween::Sequence _suspendTween;
    tween::Sequence _resumeTween;
    std::string_view _addedOperation;
    bool _reportedMissingBackButton = false;
};

}  // namespace corvane
