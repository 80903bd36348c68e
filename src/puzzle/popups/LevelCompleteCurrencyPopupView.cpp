/*
 * Adds a coin reward and a coin counter to the level-complete popup by extending the base class's
 * link, reveal and continue steps. Both parts are optional: where a reference finds no widget, its
 * step is skipped and the base popup works as before.
 */
#include "puzzle/popups/LevelCompleteCurrencyPopupView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "level/currency/BonusCurrencyView.hpp"
#include "meta/currency/CurrencyUiView.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"

namespace corvane {

void LevelCompleteCurrencyPopupView::Link(Contexts& contexts, GameEntity& entity) {
    LevelCompletePopupView::Link(contexts, entity);
    if (BonusCurrencyView* reward = CurrencyReward.Get(gameObject())) reward->Setup(contexts);
}

void LevelCompleteCurrencyPopupView::StartNextLevel() {
    // The reward must close first, because the base step starts the next level and marks this
    // popup's entity destroyed.
    if (BonusCurrencyView* reward = CurrencyReward.Get(gameObject())) reward->Close();
    LevelCompletePopupView::StartNextLevel();
}

void LevelCompleteCurrencyPopupView::PrepareReveal() {
    if (corvane::CurrencyUiView* counter = CurrencyUiView.Get(gameObject())) counter->Hide(0, 0);
    if (BonusCurrencyView* reward = CurrencyReward.Get(gameObject()))
        if (engine::CanvasGroup* group = reward->Group()) group->SetAlpha(0);
}

void LevelCompleteCurrencyPopupView::AddToReveal(tween::Sequence& sequence) {
    BonusCurrencyView* reward = CurrencyReward.Get(gameObject());
    if (reward == nullptr) return;
    if (engine::CanvasGroup* group = reward->Group()) sequence.Insert(1.0f, tween::DOFade(*group, 1, 0.25f));
    // The fade ends at 1.25 s and the punch at 1.5 s, so the animation at 1.4 s starts on a fully
    // visible block that is still settling.
    sequence.Insert(1.0f, tween::DOPunchScale(reward->transform(), {0.1f, 0.1f, 0.0f}, 0.5f, 7, 1.0f));
    // The callback fires later than this call, so it holds a reference it can check instead of a
    // plain pointer.
    engine::ObjectRef<BonusCurrencyView> block(reward);
    sequence.InsertCallback(1.4f, [block] {
        if (BonusCurrencyView* view = block.get()) view->ShowAnimation();
    });
}

}  // namespace corvane
