#include "puzzle/autoplay/LevelContinueStandIn.hpp"

#include "ads/AdRequests.hpp"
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
    if (now - _endedAt < _delay || _adRequested) return;
    // As the level-end popups do: the interstitial first, then on to the next level or the same one again.
    _adRequested = true;
    const bool won = _won;
    std::shared_ptr<bool> alive = _alive;
    AdRequests::LevelEndInterstitial(won, [this, alive, won] {
        if (!*alive) return;
        _adRequested = false;
        _waiting = false;
        GameContext& current = *Contexts::sharedInstance().game;
        // Something else started a level meanwhile: leave it be.
        if (!current.isLevelComplete() && !current.isLevelFailed()) return;
        if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllPopups();
        if (won) {
            LevelService::StartNextLevel();
        } else {
            LevelService::StartCurrentLevel();
        }
    });
}

LevelContinueStandIn::~LevelContinueStandIn() { *_alive = false; }

}  // namespace corvane
