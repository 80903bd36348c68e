/*
 * Plays the reveal of a level-complete popup with a skin progress bar, in two sequences that
 * follow each other in _showTween. Awake records the resting layout, and Show collapses and hides
 * the parts before it brings in the emoji, title and bar. When the bar has finished, or at once
 * after the title if there is no bar, ShowRewardAndContinue opens the reward and the continue
 * button. Every part is optional and is looked up and checked where it is used.
 */
#include "puzzle/skins/LevelCompleteSkinPopupView.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "level/currency/BonusCurrencyView.hpp"
#include "meta/currency/CurrencyUiView.hpp"
#include "puzzle/skins/SkinProgressView.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

namespace {

// How far below their resting places the title and the continue button start.
constexpr float Drop = 50.0f;

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

engine::Text* TextOf(UiLabel* label) { return label != nullptr ? label->Label() : nullptr; }

void SetInteractable(UiButton* button, bool interactable) {
    if (button == nullptr) return;
    button->IsInteractable = interactable;
    button->UpdateState();
}

}  // namespace

// Any number other than the title's or the bar's means the continue button. The result is null
// when the part is missing or is not placed by a RectTransform.
engine::RectTransform* LevelCompleteSkinPopupView::PartRect(int part) const {
    engine::Component* component = nullptr;
    switch (part) {
    case TitlePart: component = Title.Get(gameObject()); break;
    case ProgressPart: component = SkinProgress.Get(gameObject()); break;
    default: component = ContinueButton.Get(gameObject()); break;
    }
    return component != nullptr ? dynamic_cast<engine::RectTransform*>(&component->transform()) : nullptr;
}

engine::LayoutElement* LevelCompleteSkinPopupView::RewardLayout() const {
    BonusCurrencyView* reward = CurrencyReward.Get(gameObject());
    return reward != nullptr ? reward->GetComponent<engine::LayoutElement>() : nullptr;
}

engine::CanvasGroup* LevelCompleteSkinPopupView::ProgressGroup() const {
    SkinProgressView* bar = SkinProgress.Get(gameObject());
    return bar != nullptr ? bar->GetComponent<engine::CanvasGroup>() : nullptr;
}

UiLabel* LevelCompleteSkinPopupView::ContinueLabel() const {
    UiButton* button = ContinueButton.Get(gameObject());
    return button != nullptr ? button->Label.Get(button->gameObject()) : nullptr;
}

void LevelCompleteSkinPopupView::Awake() {
    LevelCompleteCurrencyPopupView::Awake();
    // The layout is recorded once only. Show moves the parts and sets width and spacing to 0, so a
    // later reading could take those collapsed values for the resting ones.
    if (_recorded) return;
    _recorded = true;
    for (int part = 0; part < 3; ++part)
        if (engine::RectTransform* rect = PartRect(part)) _initialPositions[part] = rect->anchoredPosition();
    if (engine::LayoutElement* layout = RewardLayout())
        _initialPreferredSize = {layout->preferredWidth, layout->preferredHeight};
    if (engine::HorizontalLayoutGroup* row = Row.Get(gameObject())) _initialSpacing = row->spacing;
    // The continue label fades with the popup: the theme would set its colour back, so it follows the theme
    // only once per show.
    if (UiLabel* label = ContinueLabel())
        if (auto* element = label->GetComponent<UiElement>()) {
            // The original setting is remembered, so that Show refreshes the colour only of a
            // label that followed the theme to begin with.
            _continueButtonLabelThemable = element->IsThemeable;
            element->IsThemeable = false;
        }
}

void LevelCompleteSkinPopupView::Link(Contexts& contexts, GameEntity& entity) {
    LevelCompleteCurrencyPopupView::Link(contexts, entity);
    if (SkinProgressView* bar = SkinProgress.Get(gameObject())) bar->Setup(contexts);
}

void LevelCompleteSkinPopupView::Show(Callback callback) {
    // The popup plays its own reveal in place of the shared one of the level-end popups.
    ModalUiPopup::Show(std::move(callback));
    // A reveal still running from an earlier show would go on changing the values that are reset
    // below.
    _showTween.Kill();
    UiLabel* continueLabel = ContinueLabel();
    if (_continueButtonLabelThemable && continueLabel != nullptr)
        if (auto* element = continueLabel->GetComponent<UiElement>()) {
            // The theme is let in for this single update. It has to come before the label's alpha
            // is set to 0 further down, because the update may set the whole colour, alpha
            // included.
            element->IsThemeable = true;
            continueLabel->UpdateState();
            element->IsThemeable = false;
        }

    if (corvane::CurrencyUiView* counter = CurrencyUiView.Get(gameObject())) counter->Hide(0, 0);

    engine::Image* emoji = Emoji.Get(gameObject());
    engine::Text* title = TextOf(Title.Get(gameObject()));
    BonusCurrencyView* reward = CurrencyReward.Get(gameObject());
    engine::CanvasGroup* rewardGroup = reward != nullptr ? reward->Group() : nullptr;
    engine::CanvasGroup* barGroup = ProgressGroup();
    SetAlpha(emoji, 0);
    SetAlpha(title, 0);
    if (rewardGroup != nullptr) rewardGroup->SetAlpha(0);
    if (barGroup != nullptr) barGroup->SetAlpha(0);
    SetAlpha(TextOf(continueLabel), 0);
    // Only the width is collapsed, so the reward takes no room in the row while its height stays
    // as it is.
    if (engine::LayoutElement* layout = RewardLayout()) layout->preferredWidth = 0;
    if (engine::HorizontalLayoutGroup* row = Row.Get(gameObject())) row->spacing = 0;
    // The bar keeps its place and only fades in. A title resting at y 100 starts at 50. The start
    // is worked out from the recorded position, so repeated shows do not sink lower each time.
    for (int part : {TitlePart, ContinuePart})
        if (engine::RectTransform* rect = PartRect(part))
            rect->SetAnchoredPosition(_initialPositions[part] - engine::Vector2(0, Drop));
    // Stays off until the second sequence switches it on, so the popup cannot be continued during
    // the first part of the reveal.
    SetInteractable(ContinueButton.Get(gameObject()), false);

    // The starts overlap: the emoji fades in from 0.3 to 0.8 seconds, the title from 0.4 to 0.9
    // and the bar from 0.5 to 0.75.
    _showTween = tween::Tweens::NewSequence();
    if (emoji != nullptr) _showTween.Insert(0.3f, tween::DOFade(*emoji, 1, 0.5f));
    if (title != nullptr) _showTween.Insert(0.4f, tween::DOFade(*title, 1, 0.5f));
    if (engine::RectTransform* rect = PartRect(TitlePart))
        _showTween.Insert(0.4f, tween::DOAnchorPos(*rect, _initialPositions[TitlePart], 0.5f));
    if (barGroup != nullptr) _showTween.Insert(0.5f, tween::DOFade(*barGroup, 1, 0.25f));
    if (SkinProgressView* bar = SkinProgress.Get(gameObject())) {
        _showTween.Insert(0.6f, tween::DOPunchScale(bar->transform(), {0.01f, 0.01f, 0.0f}, 0.5f, 7, 1.0f));
        // The callbacks run later, when the popup or bar may be gone. They hold references that
        // are checked on use instead of plain pointers.
        engine::ObjectRef<LevelCompleteSkinPopupView> self(this);
        engine::ObjectRef<SkinProgressView> barRef(bar);
        // The bar's own animation decides when the reveal goes on: the second part starts from its
        // completion callback, not at a fixed time.
        _showTween.InsertCallback(0.5f, [self, barRef] {
            SkinProgressView* view = barRef.get();
            if (view == nullptr || self.get() == nullptr) return;
            view->Show(0.2f, [self] {
                if (LevelCompleteSkinPopupView* popup = self.get()) popup->ShowRewardAndContinue();
            });
        });
    } else {
        engine::ObjectRef<LevelCompleteSkinPopupView> self(this);
        // A popup without a bar goes on once its title has come in.
        _showTween.OnComplete([self] {
            if (LevelCompleteSkinPopupView* popup = self.get()) popup->ShowRewardAndContinue();
        });
    }
    // Ties the sequence to the popup's object, so that it does not outlive it.
    _showTween.SetLink(&gameObject());
}

// Second half of the reveal. It puts a new sequence into _showTween, so that Show and the two
// destroy methods have just one to stop, whichever half is running.
void LevelCompleteSkinPopupView::ShowRewardAndContinue() {
    _showTween.Kill();
    _showTween = tween::Tweens::NewSequence();
    engine::ObjectRef<LevelCompleteSkinPopupView> self(this);
    if (engine::HorizontalLayoutGroup* row = Row.Get(gameObject())) {
        engine::ObjectRef<engine::HorizontalLayoutGroup> rowRef(row);
        // The row opens up from no spacing to the recorded spacing in the same half second in
        // which the reward widens, so its contents slide apart smoothly.
        _showTween.Insert(0.0f, tween::Tweens::Virtual(0.0f, _initialSpacing, 0.5f, [rowRef](float spacing) {
                              if (engine::HorizontalLayoutGroup* group = rowRef.get()) group->spacing = spacing;
                          }));
    }
    if (engine::LayoutElement* layout = RewardLayout()) {
        engine::ObjectRef<engine::LayoutElement> layoutRef(layout);
        // The height starts from its present value because Show does not collapse it; the width
        // starts at 0. With a recorded width of 200, t = 0.25 gives 50.
        const engine::Vector2 from(0.0f, layout->preferredHeight);
        const engine::Vector2 to = _initialPreferredSize;
        _showTween.Insert(0.0f, tween::Tweens::Virtual(0.0f, 1.0f, 0.5f, [layoutRef, from, to](float t) {
                              if (engine::LayoutElement* element = layoutRef.get()) {
                                  element->preferredWidth = from.x + (to.x - from.x) * t;
                                  element->preferredHeight = from.y + (to.y - from.y) * t;
                              }
                          }));
    }
    if (BonusCurrencyView* reward = CurrencyReward.Get(gameObject())) {
        if (engine::CanvasGroup* group = reward->Group()) _showTween.Insert(0.0f, tween::DOFade(*group, 1, 0.25f));
        _showTween.Insert(0.0f, tween::DOPunchScale(reward->transform(), {0.1f, 0.1f, 0.0f}, 0.5f, 7, 1.0f));
        engine::ObjectRef<BonusCurrencyView> block(reward);
        // The reward's own animation starts at 0.4 seconds, once its fade of 0.25 seconds is over
        // and just before it has reached full width.
        _showTween.InsertCallback(0.4f, [block] {
            if (BonusCurrencyView* view = block.get()) view->ShowAnimation();
        });
    }
    if (engine::Text* label = TextOf(ContinueLabel())) _showTween.Insert(0.6f, tween::DOFade(*label, 1, 0.5f));
    if (engine::RectTransform* rect = PartRect(ContinuePart))
        _showTween.Insert(0.6f, tween::DOAnchorPos(*rect, _initialPositions[ContinuePart], 0.5f));
    // The button can be pressed as soon as it begins to appear, without waiting for its fade and
    // slide to end at 1.1 seconds.
    _showTween.InsertCallback(0.6f, [self] {
        if (LevelCompleteSkinPopupView* popup = self.get())
            SetInteractable(popup->ContinueButton.Get(popup->gameObject()), true);
    });
    _showTween.SetLink(&gameObject());
}

void LevelCompleteSkinPopupView::OnDestroyed(GameEntity& entity) {
    LevelCompleteCurrencyPopupView::OnDestroyed(entity);
    _showTween.Kill();
}

void LevelCompleteSkinPopupView::OnDestroy() {
    // Stopped here as well as in OnDestroyed, so the reveal ends whether the entity or the
    // component goes first. This comes before the base class cleans up.
    _showTween.Kill();
    LevelCompleteCurrencyPopupView::OnDestroy();
}

}  // namespace corvane
