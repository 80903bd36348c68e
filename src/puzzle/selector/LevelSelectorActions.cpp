/*
 * Opens the selector screen over a paused game and turns a pick into a level start. The start is
 * mostly written as context state: earned progress first, then level type, start level and round
 * flag; last, the open screens are marked destroyed and the pause is lifted.
 */
#include "puzzle/selector/LevelSelectorActions.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/modal/ModalService.hpp"

namespace Qor {

void LevelSelectorActions::Open(corvane::Contexts& contexts) {
    corvane::ViewGameContextExtension::CreateGameScreen(
        *contexts.game, &corvane::Assets::CatalogCollection()->LevelSelector.LevelSelectorScreenRef, true);
    contexts.gameState->isPause(true);
}

void LevelSelectorActions::Start(corvane::Contexts& contexts, int32_t level, bool bonus) {
    using corvane::LevelService;
    corvane::GameContext& game = *contexts.game;
    // Picking while a won frontier level waits on its popup must not lose that win: make the progress the
    // popup's Continue would have made (once: afterwards the record is no longer the frontier's).
    if (const auto next = LevelService::AdvancePastWonLevel(); next && *next > LevelService::HighestLevel())
        game.ReplaceHighestLevel(std::min(*next, LevelService::LevelCount()));
    if (corvane::ModalService::Instance != nullptr) corvane::ModalService::Instance->CloseAllPopups();
    contexts.app->CreateEntity()->AddTapticImpactFeedback(corvane::ImpactFeedback::Light);
    // Normal and bonus picks share the StartLevel number, so this type is what tells normal level
    // 3 from bonus level 3.
    game.ReplaceQorLevelType(std::string(bonus ? LevelService::BonusType : LevelService::NormalType));
    game.ReplaceStartLevel(level);
    if (bonus) game.ReplaceQorBonusLevelIndex(level);
    contexts.gameState->isStartRound(true);
    if (corvane::AppEntity* screens = contexts.app->GetEntityWithModalStack(corvane::ModalCategory::Screen))
        if (const auto& stack = screens->modalStack().Value) {
            // Loops over a copy, because destroying a screen may change the stack while the loop
            // is still running.
            const std::vector<corvane::GameEntity*> open(stack->begin(), stack->end());
            for (corvane::GameEntity* screen : open)
                if (screen != nullptr && !screen->isDestroyed()) screen->isDestroyed(true);
        }
    // LevelSelectorView::OnDisable lifts the pause too, but only when it is still set, so either
    // may come first.
    contexts.gameState->isPause(false);
}

}  // namespace Qor
