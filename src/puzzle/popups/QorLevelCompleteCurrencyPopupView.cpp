/*
 * Continues through the base popup and afterwards sets the puzzle's level type to normal, a step
 * that is skipped when the view has no contexts.
 */
#include "puzzle/popups/QorLevelCompleteCurrencyPopupView.hpp"

#include <string>

#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace Qor {

void QorLevelCompleteCurrencyPopupView::StartNextLevel() {
    corvane::Contexts* contexts = this->contexts();
    LevelCompleteCurrencyPopupView::StartNextLevel();
    if (contexts != nullptr) contexts->game->ReplaceQorLevelType(std::string(corvane::LevelService::NormalType));
}

}  // namespace Qor
