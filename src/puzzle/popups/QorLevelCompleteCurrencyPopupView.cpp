#include "puzzle/popups/QorLevelCompleteCurrencyPopupView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/standins/BonusCurrencyView.hpp"
#include "puzzle/standins/CurrencyUiView.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"

namespace Qor {

void QorLevelCompleteCurrencyPopupView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    LevelCompletePopupView::Link(contexts, entity);
    if (corvane::BonusCurrencyView* reward = CurrencyReward.Get(gameObject())) reward->Setup(contexts);
}

void QorLevelCompleteCurrencyPopupView::PrepareReveal() {
    if (corvane::CurrencyUiView* counter = CurrencyUiView.Get(gameObject())) counter->Hide(0, 0);
    if (corvane::BonusCurrencyView* reward = CurrencyReward.Get(gameObject()))
        if (engine::CanvasGroup* group = reward->Group()) group->SetAlpha(0);
}

void QorLevelCompleteCurrencyPopupView::AddToReveal(tween::Sequence& sequence) {
    corvane::BonusCurrencyView* reward = CurrencyReward.Get(gameObject());
    if (reward == nullptr) return;
    if (engine::CanvasGroup* group = reward->Group()) sequence.Insert(1.0f, tween::DOFade(*group, 1, 0.25f));
    sequence.Insert(1.0f, tween::DOPunchScale(reward->transform(), {0.1f, 0.1f, 0.0f}, 0.5f, 7, 1.0f));
    engine::ObjectRef<corvane::BonusCurrencyView> block(reward);
    sequence.InsertCallback(1.4f, [block] {
        if (corvane::BonusCurrencyView* view = block.get()) view->ShowAnimation();
    });
}

void QorLevelCompleteCurrencyPopupView::StartNextLevel() {
    corvane::Contexts* contexts = this->contexts();
    LevelCompletePopupView::StartNextLevel();
    if (contexts != nullptr) contexts->game->ReplaceQorLevelType(std::string(corvane::LevelService::NormalType));
}

}  // namespace Qor
