/*
 * Slides a full-canvas screen by moving its anchors between three poses one canvas width apart:
 * shown, hidden to the right and suspended to the left. Each transition kills all tweens, the drag
 * slide included, and sets out from where the anchors stand. Listeners come off before the screen
 * leaves and go on once an arrival completes. Drag works on a paused slide of its own, moved by
 * position and not by time, which lasts until a transition or KillTweens ends it.
 */
#include "ui/modal/UiScreen.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/config/IThemeConfig.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

namespace {
constexpr std::string_view GoBackOperation = "UiScreen.GoBack";
}

UiScreen::~UiScreen() = default;

// Null when the object carries a plain transform; a slide then runs its time without moving
// anything.
engine::RectTransform* UiScreen::Rect() const { return dynamic_cast<engine::RectTransform*>(&transform()); }

void UiScreen::Awake() {
    // Starts in the hidden pose, so the first Show slides in from the right.
    if (engine::RectTransform* rect = Rect()) rect->SetAnchors(HideAnchorMin(), HideAnchorMax());
}

float UiScreen::AnimationDuration() const {
    IThemeConfig* theme = Theme();
    return theme ? theme->ScreenAnimationDuration() : 0.0f;
}

tween::Ease UiScreen::AnimationEase() const {
    IThemeConfig* theme = Theme();
    return theme ? theme->ScreenAnimationEase() : tween::DefaultEase;
}

bool UiScreen::CanGoBack() const {
    UiButtonBase* back = Back();
    return back && back->gameObject().activeSelf() && LinkedEntity();
}

void UiScreen::KillTweens() {
    _showTween.Kill();
    _hideTween.Kill();
    _suspendTween.Kill();
    _resumeTween.Kill();
    _dragTween.Kill();
    // The fresh sequence makes IsDragging false and lets the next Drag build a new slide for its
    // own direction.
    _dragTween = tween::Sequence();
}

// Both anchors share duration and ease, so they stay one canvas apart and the screen keeps its
// size: halfway from shown to hidden they stand at (0.5, 0) and (1.5, 1).
tween::Sequence UiScreen::Slide(engine::Vector2 min, engine::Vector2 max, float duration, tween::Ease ease) {
    engine::ObjectRef<engine::RectTransform> rect(Rect());
    tween::Sequence sequence = tween::Tweens::NewSequence();
    sequence.Append(tween::Tweens::To([rect] { return rect ? rect->anchorMin() : engine::Vector2(); },
                                      [rect](engine::Vector2 v) {
                                          if (rect) rect->SetAnchorMin(v);
                                      },
                                      min, duration)
                        .SetEase(ease));
    sequence.Join(tween::Tweens::To([rect] { return rect ? rect->anchorMax() : engine::Vector2(); },
                                    [rect](engine::Vector2 v) {
                                        if (rect) rect->SetAnchorMax(v);
                                    },
                                    max, duration)
                      .SetEase(ease));
    sequence.SetLink(this);
    return sequence;
}

void UiScreen::Show(Done done) {
    KillTweens();
    // A screen that cannot go back adds nothing to the list, unlike a popup, which adds a blocker.
    if (CanGoBack()) {
        engine::ObjectRef<UiScreen> self(this);
        AddBackAction(GoBackOperation, [self] {
            if (self) self->GoBack();
        });
    }
    _showTween = Slide(ShowAnchorMin(), ShowAnchorMax(), AnimationDuration(), AnimationEase());
    _showTween.OnComplete([this, done = std::move(done)] {
        AddListeners();
        if (done) done();
    });
}

void UiScreen::Hide(Done done) {
    KillTweens();
    RemoveListeners();
    // Done without asking CanGoBack, whose answer may have changed since Show added the action.
    RemoveBackAction(GoBackOperation);
    _hideTween = Slide(HideAnchorMin(), HideAnchorMax(), AnimationDuration(), AnimationEase());
    _hideTween.OnComplete([done = std::move(done)] {
        if (done) done();
    });
}

void UiScreen::Suspend(Done done) {
    KillTweens();
    // The back action stays in the list; only Hide takes it out.
    RemoveListeners();
    _suspendTween = Slide(SuspendAnchorMin(), SuspendAnchorMax(), AnimationDuration(), AnimationEase());
    _suspendTween.OnComplete([done = std::move(done)] {
        if (done) done();
    });
}

void UiScreen::Resume(Done done) {
    KillTweens();
    _resumeTween = Slide(ShowAnchorMin(), ShowAnchorMax(), AnimationDuration(), AnimationEase());
    _resumeTween.OnComplete([this, done = std::move(done)] {
        AddListeners();
        if (done) done();
    });
}

void UiScreen::Drag(float drag, ModalState state) {
    // The state counts only on the first call of a gesture. While the slide is active, later calls
    // just move it.
    if (!_dragTween.IsActive()) {
        // A resumed screen is as much on show as a shown one and drags the same way; a hiding one does not.
        const bool towardsHide = state == ModalState::Show || state == ModalState::Resume;
        if (!towardsHide && state != ModalState::Suspend) return;
        // In this class only a completed Show or Resume puts the listeners back, so a gesture that
        // is given up has to end in one of them.
        RemoveListeners();
        // One second of linear motion makes time equal to the share of the way: from the shown
        // pose, Goto(0.25) puts the anchors at (0.25, 0) and (1.25, 1).
        _dragTween = towardsHide ? Slide(HideAnchorMin(), HideAnchorMax(), 1.0f, tween::Ease::Linear)
                                 : Slide(ShowAnchorMin(), ShowAnchorMax(), 1.0f, tween::Ease::Linear);
        // Keeps the slide alive at its end, so a finger that reached 1 can still pull it back; the
        // pause below stops time from moving it between calls.
        _dragTween.SetAutoKill(false);
        _dragTween.Pause();
    }
    _dragTween.Goto(drag);
}

}  // namespace corvane
