#pragma once

#include "engine/Math.hpp"
#include "model/types/ModalState.hpp"
#include "tween/Tween.hpp"
#include "ui/modal/ModalPresenter.hpp"

namespace engine {
class RectTransform;
}

namespace corvane {

// The presenter of a screen: slides in from the right over the whole canvas, out to the left when another
// screen covers it, back to the right when it closes, and follows a finger dragging it back. Its back
// action stands in the list while it is shown and can go back; listeners are on only while fully shown.
class UiScreen : public engine::Cloneable<UiScreen, ModalPresenter> {
public:
    UiScreen() = default;
    UiScreen(const UiScreen& other) : Cloneable(other) {}
    ~UiScreen() override;

    static constexpr engine::Vector2 ShowAnchorMin() { return {0, 0}; }
    static constexpr engine::Vector2 ShowAnchorMax() { return {1, 1}; }
    static constexpr engine::Vector2 HideAnchorMin() { return {1, 0}; }
    static constexpr engine::Vector2 HideAnchorMax() { return {2, 1}; }
    static constexpr engine::Vector2 SuspendAnchorMin() { return {-1, 0}; }
    static constexpr engine::Vector2 SuspendAnchorMax() { return {0, 1}; }
    float AnimationDuration() const;
    tween::Ease AnimationEase() const;

    // A back button whose object is active, on a linked, enabled entity.
    bool CanGoBack() const;

    void Show(Done done);
    void Hide(Done done);
    void Suspend(Done done);
    void Resume(Done done);
    // Moves the screen to `drag` (0 where it stands, 1 all the way) of the slide its state drags along:
    // shown or resumed towards Hide, suspended towards Show. Built once per gesture.
    void Drag(float drag, ModalState state);
    void KillTweens();
    bool IsDragging() const { return _dragTween.IsActive(); }
    // The slide-in of the last Show: a screen may add its own tweens to it in the call that showed it (before
    // it first plays), or complete it at once.
    tween::Sequence& ShowSequence() { return _showTween; }

protected:
    void Awake() override;

private:
    engine::RectTransform* Rect() const;
    tween::Sequence Slide(engine::Vector2 min, engine::Vector2 max, float duration, tween::Ease ease);

    tween::Sequence _showTween;
    tween::Sequence _hideTween;
    tween::Sequence _suspendTween;
    tween::Sequence _resumeTween;
    tween::Sequence _dragTween;
};

}  // namespace corvane
