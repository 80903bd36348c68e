/*
 * A tap selects area 0 of island 0, whether or not a selection already exists.
 */
#include "idle/views/IdleWorldBuyButton.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

void IdleWorldBuyButton::Tapped() { Contexts::sharedInstance().game->ReplaceIdleAreaSelected(0, 0); }

}  // namespace corvane
