/*
 * Adds each frame's time to the Duration of the current play record while a level runs, changing
 * it in place, and replaces the component only when the count enters another SaveInterval block.
 */
#include "level/LevelTimerSystem.hpp"

#include <cmath>

#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/time/TimeService.hpp"
#include "ui/modal/ModalService.hpp"

namespace corvane {

namespace {
int64_t Phase(float seconds) {
    const auto whole = static_cast<int64_t>(std::trunc(static_cast<double>(seconds)));
    return (whole / LevelTimerSystem::SaveInterval) % 2;
}
}  // namespace

void LevelTimerSystem::Execute() {
    LevelService::CatchUpWithReload();
    GameContext& game = *_contexts.game;
    if (!game.hasCurrentLevelMetaData() || !game.hasCurrentLevel() || game.isLevelComplete() || game.isLevelFailed())
        return;
    if (_contexts.gameState->isPause() || _contexts.app->isAsyncLoading()) return;
    if (ModalService::Instance != nullptr && ModalService::Instance->HasAnyModalUi()) return;
    const auto& record = game.currentLevelMetaData();
    if (!record.Data) return;
    const float old = record.Data->Duration;
    record.Data->Duration = old + TimeService::Instance().DeltaTime();
    if (Phase(old) != Phase(record.Data->Duration)) {
        // Copied out first, since record refers into the component being replaced.
        const int32_t level = record.Level;
        const std::string type = record.Type;
        const auto data = record.Data;
        game.ReplaceCurrentLevelMetaData(level, type, data);
    }
}

}  // namespace corvane
