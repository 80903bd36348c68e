#include "puzzle/autoplay/LevelContinueStandIn.hpp"

#include "engine/Time.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "ui/modal/ModalService.hpp"

namespace corvane {

void LevelContinueStandIn::Update() {
    Contexts& contexts = Contexts::sharedInstance();
    if (contexts.app->activeGameEntity() == nullptr) {
        _waiting = false;
        return;
    }
    GameContext& game = *contexts.game;
    const bool complete = game.isLevelComplete();
    const bool failed = game.isLevelFailed();
    if (!complete && !failed) {
        _waiting = false;  // not ended yet, or another level started in the meantime
        return;
    }
    const double now = engine::Time::unscaledTime();
    if (!_waiting) {
        _waiting = true;
        _won = complete;
        _endedAt = now;
        return;
    }
    if (now - _endedAt < _delay) return;
    _waiting = false;
    if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllPopups();
    if (_won) {
        LevelService::StartNextLevel();
    } else {
        LevelService::StartCurrentLevel();
    }
}

}  // namespace corvane
