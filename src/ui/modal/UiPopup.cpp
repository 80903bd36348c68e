/*
 * Runs a popup through its transitions with tween sequences that fade the canvas group and scale
 * the transform together. Show, Hide, Suspend and Resume each kill whatever is running before they
 * start their own sequence, which sets out from the alpha and scale reached so far. Listeners come
 * off before a fade-out begins and go on when a fade-in completes. The back action that Show adds
 * is left alone by Suspend and Resume and taken out by Hide.
 */
#include "ui/modal/UiPopup.hpp"

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/config/IThemeConfig.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

namespace {
constexpr std::string_view GoBackOperation = "UiPopup.GoBack";
constexpr std::string_view BlockGoBackOperation = "UiPopup.BlockGoBack";
constexpr float HiddenScale = 0.8f;
}  // namespace

UiPopup::~UiPopup() = default;

engine::CanvasGroup* UiPopup::Group() const { return GetComponent<engine::CanvasGroup>(); }

void UiPopup::Awake() {
    if (engine::CanvasGroup* group = Group()) group->SetAlpha(0);
    // The same pose that Hide and Suspend end in, so the first Show has a way to go from the
    // start.
    transform().SetLocalScale({HiddenScale, HiddenScale, 1});
}

void UiPopup::OnDestroy() {
    // The completion callbacks of show and resume use this directly, so the tweens must end before
    // the popup does.
    KillTweens();
    ModalPresenter::OnDestroy();
}

void UiPopup::UpdateState() {
    corvane::UiElement* element = UiElement();
    IThemeConfig* theme = Theme();
    // An element that opts out of theming keeps the sprite and colour it was given.
    if (!element || !element->IsThemeable || !theme) return;
    if (UiImage* panel = Popup.Get(gameObject())) {
        panel->Sprite(theme->PopupSprite());
        panel->Color(theme->PopupColor());
    }
}

bool UiPopup::CanGoBack() const {
    UiButtonBase* back = Back();
    return back && back->gameObject().activeSelf() && LinkedEntity();
}

float UiPopup::Duration() const {
    IThemeConfig* theme = Theme();
    return theme ? theme->PopupAnimationDuration() : 0.0f;
}

void UiPopup::KillTweens() {
    _showTween.Kill();
    _hideTween.Kill();
    _suspendTween.Kill();
    _resumeTween.Kill();
}

tween::Sequence UiPopup::Animation(float alpha, float scale, float duration, tween::Ease scaleEase) {
    // The callbacks hold a reference they can test, since the group may be gone while the sequence
    // runs. Without a group the fade changes nothing and only the scale is seen.
    engine::ObjectRef<engine::CanvasGroup> group(Group());
    tween::Sequence sequence = tween::Tweens::NewSequence();
    sequence.Append(tween::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                      [group](float a) {
                                          if (group) group->SetAlpha(a);
                                      },
                                      alpha, duration));
    // Join runs the scale alongside the fade, not after it; the given ease shapes the scale only.
    sequence.Join(tween::DOScale(transform(), engine::Vector3(scale, scale, 1), duration).SetEase(scaleEase));
    sequence.SetLink(this);
    return sequence;
}

void UiPopup::Show(Done done) {
    KillTweens();
    // The flag limits the message to one per popup object, however often it is shown.
    if (!Back() && !_reportedMissingBackButton) {
        _reportedMissingBackButton = true;
        engine::Console::LogError("The popup " + gameObject().name() +
                                  " has no back button: the back key does nothing while it is shown");
    }
    engine::ObjectRef<UiPopup> self(this);
    // Decided once per Show: a back button switched on or off later does not change which action
    // is registered until the popup is shown again.
    if (CanGoBack()) {
        _addedOperation = GoBackOperation;
        AddBackAction(GoBackOperation, [self] {
            if (self) self->GoBack();
        });
    } else {
        _addedOperation = BlockGoBackOperation;
        AddBackAction(BlockGoBackOperation, [self] {
            if (self) self->BlockGoBack();
        });
    }
    IThemeConfig* theme = Theme();
    const tween::Ease ease = theme ? theme->PopupAnimationEase() : tween::DefaultEase;
    _showTween = Animation(1, 1, Animate ? Duration() : 0.0f, ease);
    _showTween.OnComplete([this, done = std::move(done)] {
        AddListeners();
        if (done) done();
    });
    // Without animation the popup is there at once, not a frame later.
    if (!Animate) _showTween.Complete();
}

void UiPopup::Hide(Done done) {
    KillTweens();
    RemoveListeners();
    // Removes the operation that Show recorded, not the one CanGoBack would choose now, because
    // the button or the link may have changed meanwhile. Empty means nothing was added since the
    // last Hide.
    if (!_addedOperation.empty()) RemoveBackAction(_addedOperation);
    _addedOperation = {};
    _hideTween = Animation(0, HiddenScale, Animate ? Duration() : 0.0f, tween::DefaultEase);
    _hideTween.OnComplete([done = std::move(done)] {
        if (done) done();
    });
    if (!Animate) _hideTween.Complete();
}

void UiPopup::Suspend(Done done) {
    KillTweens();
    RemoveListeners();
    _suspendTween = Animation(0, HiddenScale, Duration(), tween::DefaultEase);
    _suspendTween.OnComplete([done = std::move(done)] {
        if (done) done();
    });
}

void UiPopup::Resume(Done done) {
    KillTweens();
    IThemeConfig* theme = Theme();
    const tween::Ease ease = theme ? theme->PopupAnimationEase() : tween::DefaultEase;
    _resumeTween = Animation(1, 1, Duration(), ease);
    _resumeTween.OnComplete([this, done = std::move(done)] {
        AddListeners();
        if (done) done();
    });
}

}  // namespace corvane
