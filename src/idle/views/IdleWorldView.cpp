#include "idle/views/IdleWorldView.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

void IdleWorldView::Awake() { Contexts::sharedInstance().game->isIdleWorld(true); }

void IdleWorldView::OnDestroy() {
    if (GameContext* game = Contexts::sharedInstance().game.get()) game->isIdleWorld(false);
}

}  // namespace corvane
