/*
 * Mirrors the hint into the user data: Initialize loads the saved one, and later additions or
 * removals write or delete the key.
 */
#include "level/hint/LevelHintUserDataSystem.hpp"

#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

LevelHintUserDataSystem::LevelHintUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelHint().AddedOrRemoved()), _contexts(contexts) {}

void LevelHintUserDataSystem::Initialize() { LevelService::LoadLevelHint(); }

bool LevelHintUserDataSystem::Filter(GameEntity& /*entity*/) { return true; }

void LevelHintUserDataSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    // Has to precede the check below, because what is written or deleted depends on the hint the
    // context holds after this call.
    LevelService::CatchUpWithReload();
    IBackendUserData& data = LevelService::UserData();
    if (_contexts.game->hasLevelHint())
        data.SetInt(Key, _contexts.game->levelHint().Value, true);
    else
        data.DeleteKey(Key);
}

}  // namespace corvane
