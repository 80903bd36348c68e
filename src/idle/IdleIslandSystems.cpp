/*
 * Attaches island assets when the idle world opens and drops them when it closes, unlocks islands
 * by completed levels, and keeps the camera's x range in step with the unlocked islands. Load and
 * unload are paired through the IdleIslandLoaded flag: what the first marks, the second cleans up.
 * An unlock changes a flag that the camera system listens to, so the range widens without a direct
 * call.
 */
#include "idle/IdleIslandSystems.hpp"

#include <algorithm>

#include "engine/addressables/AnyAsyncOperationHandle.hpp"
#include "model/app/AppContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"

namespace corvane {

IdleIslandLoadSystem::IdleIslandLoadSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleWorld().Added()), _contexts(contexts) {}

// Looks at the current state of the world and not at the event, so a world that was opened and
// closed again before this runs loads nothing.
bool IdleIslandLoadSystem::Filter(GameEntity&) { return _contexts.game->isIdleWorld(); }

void IdleIslandLoadSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
    if (catalogs == nullptr) return;
    auto& refs = catalogs->Idle.IslandsRefs;
    for (GameEntity* island : _contexts.game->GetGroup(GameMatcher::IdleIsland()).GetEntities()) {
        const int32_t index = island->idleIsland().IslandIndex;
        // An island without a catalog entry is left without the loaded flag, so the unload passes
        // over it as well.
        if (index < 0 || static_cast<std::size_t>(index) >= refs.size()) continue;
        island->ReplaceAssetReference(&refs[static_cast<std::size_t>(index)], false);
        island->isIdleIslandLoaded(true);
    }
}

IdleIslandUnloadSystem::IdleIslandUnloadSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleWorld().Removed()), _contexts(contexts) {}

bool IdleIslandUnloadSystem::Filter(GameEntity&) { return !_contexts.game->isIdleWorld(); }

void IdleIslandUnloadSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    for (GameEntity* island : _contexts.game->GetGroup(GameMatcher::IdleIslandLoaded()).GetEntities()) {
        island->isIdleIslandLoaded(false);
        // Each part is checked on its own, since the world can close before the asset or its view
        // has arrived.
        if (island->hasAssetReference()) island->RemoveAssetReference();
        if (island->hasAsyncOperationHandle()) {
            // The handle has to be released before its component goes, as the component is what
            // holds it.
            island->asyncOperationHandle().Value.Release();
            island->RemoveAsyncOperationHandle();
        }
        if (island->hasAsset()) island->RemoveAsset();
        if (island->hasView()) island->RemoveView();
    }
}

IdleIslandLevelUnlockSystem::IdleIslandLevelUnlockSystem(Contexts& contexts)
    : IdleIslandUnlockSystem<GameEntity>(contexts, *contexts.game, GameMatcher::CompletedLevels().Added()) {}

bool IdleIslandLevelUnlockSystem::Filter(GameEntity& entity) {
    return entity.hasCompletedLevels() && _contexts.app->isCloudSaveLoaded();
}

// The list passed in holds just locked islands of type Level. With 9 levels completed, 9 + 1
// reaches a requirement of 10 and the island opens. Nothing here locks an island again.
void IdleIslandLevelUnlockSystem::Execute(std::vector<GameEntity*>& /*entities*/, std::vector<GameEntity*>& islands) {
    if (!_contexts.game->hasCompletedLevels()) return;
    const int64_t completed = _contexts.game->completedLevels().Value;
    for (GameEntity* island : islands)
        if (completed + 1 >= island->idleIslandConfig().Value.UnlockAmountRequired) island->isIdleIslandUnlocked(true);
}

IdleIslandCameraLineSystem::IdleIslandCameraLineSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::Position3().Added(), GameMatcher::IdleIslandUnlocked().AddedOrRemoved()}),
      _contexts(contexts),
      _placedBuildings(
          &contexts.game->GetGroup(GameMatcher::AllOf({GameMatcher::IdleBuilding(), GameMatcher::Position3()}))) {}

// Recomputes the whole range each time. Buildings at x = 2 and x = 10 give a line from -3 to 17.5;
// with no unlocked building it runs from -5 to 7.5.
void IdleIslandCameraLineSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    _placedBuildings->GetEntities(_buildings);
    bool any = false;
    float minX = 0.0f, maxX = 0.0f;
    for (GameEntity* b : _buildings) {
        GameEntity* island = game.GetEntityWithIdleIsland(b->idleBuilding().IslandIndex);
        if (island == nullptr || !island->isIdleIslandUnlocked()) continue;
        const float x = b->position3().Value.x;
        // The first building sets both ends. Starting from 0 instead would pull the range towards
        // the origin when all buildings lie on one side of it.
        minX = any ? std::min(minX, x) : x;
        maxX = any ? std::max(maxX, x) : x;
        any = true;
    }
    game.ReplaceIdleIslandCameraLine(minX - MarginLeft, maxX + MarginRight);
}

}  // namespace corvane
