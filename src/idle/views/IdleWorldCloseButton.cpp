/*
 * A tap clears the selected area and the camera target where present, then creates an entity that
 * carries the request to close the idle world.
 */
#include "idle/views/IdleWorldCloseButton.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void IdleWorldCloseButton::Tapped() {
    GameContext& game = *Contexts::sharedInstance().game;
    if (game.hasIdleAreaSelected()) game.RemoveIdleAreaSelected();
    if (game.hasIdleCameraTargetPosition()) game.RemoveIdleCameraTargetPosition();
    game.CreateEntity()->isIdleCloseWorld(true);
}

}  // namespace corvane
