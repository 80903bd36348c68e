/*
 * Reacts to a switch request by tearing down the active game and starting the requested one within
 * a single Execute. Teardown marks the old game's entities, runs the whole app tree once more so
 * that other systems can respond, and then removes the game's systems, pooled views and assets.
 * Start-up runs the new trees once and adds them to the barriers, remembering them in two members
 * that the next teardown empties. Creation callbacks stamp new entities with the active game's
 * name, which is how teardown finds them.
 */
#include "app/gameswitcher/SwitchGameSystem.hpp"

#include <algorithm>

#include "app/AppSystems.hpp"
#include "app/features/IGame.hpp"
#include "app/gameswitcher/GameSwitcherService.hpp"
#include "app/gameswitcher/ReleaseGameAssets.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

std::function<void(IView*)> SwitchGameSystem::DestroyPooledView;

SwitchGameSystem::SwitchGameSystem(Contexts& contexts)
    : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::RequestGameSwitch().Added()), _contexts(contexts) {}

SwitchGameSystem::~SwitchGameSystem() {
    // The callbacks capture this system and the removers hold references to the contexts, so the
    // contexts must still exist here.
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

template <class TContext>
void SwitchGameSystem::SubscribeTagging(TContext& context) {
    using Entity = std::remove_pointer_t<decltype(context.CreateEntity())>;
    auto token = context.OnEntityCreated.Add([this](ecs::ContextBase&, ecs::Entity& created) {
        AppEntity* active = _contexts.app->activeGameEntity();
        // An entity created while no game is active stays untagged, so a teardown, which searches
        // by game name, does not find it.
        if (active == nullptr) return;
        static_cast<Entity&>(created).AddGameTag(active->game().GameName);
    });
    _unsubscribe.push_back([&context, token] { context.OnEntityCreated.Remove(token); });
}

void SwitchGameSystem::Initialize() {
    SubscribeTagging(*_contexts.game);
    SubscribeTagging(*_contexts.gameState);
    SubscribeTagging(*_contexts.config);
    SubscribeTagging(*_contexts.audio);
}

bool SwitchGameSystem::Filter(AppEntity& entity) { return entity.hasRequestGameSwitch(); }

void SwitchGameSystem::Execute(std::vector<AppEntity*>& /*entities*/) {
    AppContext& app = *_contexts.app;
    if (!app.hasRequestGameSwitch()) return;  // taken by a nested run of this system
    const std::string requested = app.requestGameSwitch().Value;
    // Removed before the teardown, whose extra pass runs this system again; a request still
    // present would start the same switch a second time. The name was copied above because its
    // component goes away here.
    app.RemoveRequestGameSwitch();

    if (AppEntity* active = app.activeGameEntity()) {
        const std::string activeName = active->game().GameName;
        AppEntity* entity = app.GetEntityWithGame(activeName);
        TearDownGame(*entity->game().Game, activeName);
        // The flag stays set during the teardown, so config and audio entities created in the
        // extra pass still get the old name and are destroyed with the others.
        entity->isActiveGame(false);
    }

    // Requesting the active game restarts it: with "A" active, a request for "A" tears it down and
    // initialises it again. A name without an entity leaves no game active.
    if (AppEntity* next = app.GetEntityWithGame(requested)) {
        // Set before InitializeGame so that entities created by the game's first run are tagged
        // with its name.
        next->isActiveGame(true);
        InitializeGame(*next->game().Game);
    }

    // Cleared only now, so the new game can read its parameters while it initialises.
    if (GameSwitcherService* service = GameSwitcherService::Instance()) service->ClearParameters();
}

namespace {

template <class TEntity>
std::vector<TEntity*> Copy(const ecs::EntitySet<TEntity>& set) {
    // Destroying an entity changes the index set it is listed in, so callers loop over this
    // snapshot instead of the live set.
    return std::vector<TEntity*>(set.begin(), set.end());
}

void CollectPools(GameContext& game, std::vector<std::shared_ptr<ViewPool>>& pools) {
    for (GameEntity* entity : game.GetGroup(GameMatcher::ObjectPool()).GetEntities()) {
        const auto& pool = entity->objectPool().Value;
        // Several entities can share one pool, and this function runs twice on the same list; the
        // search keeps each pool in it once.
        if (pool && std::find(pools.begin(), pools.end(), pool) == pools.end()) pools.push_back(pool);
    }
}

}  // namespace

void SwitchGameSystem::InitializeGame(IGame& game) {
    auto plugIn = [](const std::shared_ptr<Feature>& feature, Feature* barrier) {
        if (!feature) return;
        feature->CommitChanges();
        feature->ActivateReactiveSystems();
        feature->Initialize();
        // The first run happens here, before the tree joins its barrier, so the game has already
        // executed once when the switch ends.
        feature->Execute();
        barrier->Add(feature);
    };
    _viewBarrierSystems = game.ViewBarrierSystems();
    plugIn(_viewBarrierSystems, _contexts.app->appSystemsViewBarrier().Value);
    _afterEventsBarrierSystems = game.AfterEventsBarrierSystems();
    plugIn(_afterEventsBarrierSystems, _contexts.app->appSystemsAfterEventsBarrier().Value);
    _contexts.app->appSystems().value->CommitChanges();
}

void SwitchGameSystem::TearDownGame(IGame& game, const std::string& name) {
    // The trees are kept alive here until the end of the teardown, whatever the game drops.
    const std::shared_ptr<Feature> viewSystems = std::move(_viewBarrierSystems);
    const std::shared_ptr<Feature> afterSystems = std::move(_afterEventsBarrierSystems);
    AppSystems& appSystems = *_contexts.app->appSystems().value;

    if (viewSystems) viewSystems->TearDown();
    if (afterSystems) afterSystems->TearDown();

    std::vector<std::shared_ptr<ViewPool>> pools;
    // Collected before the extra pass, because an entity destroyed in that pass can no longer lead
    // to its pool. The second collection below picks up pools that appeared meanwhile.
    CollectPools(*_contexts.game, pools);

    for (GameEntity* entity : Copy(_contexts.game->GetEntitiesWithGameTag(name))) {
        entity->isDestroyed(true);
        entity->isPooled(false);  // its view is destroyed instead of going back to a pool
    }
    for (GameStateEntity* entity : Copy(_contexts.gameState->GetEntitiesWithGameTag(name))) {
        entity->isDestroyed(true);
    }

    // One extra pass: views react to the marks, cleanup systems destroy the marked entities.
    appSystems.Execute();
    appSystems.Cleanup();

    // Destroyed directly and only after the pass, so systems running in it could still read these
    // entities.
    for (InputEntity* entity : Copy(_contexts.input->GetEntitiesWithGameTag(name))) entity->Destroy();
    for (ConfigEntity* entity : Copy(_contexts.config->GetEntitiesWithGameTag(name))) entity->Destroy();
    for (AudioEntity* entity : Copy(_contexts.audio->GetEntitiesWithGameTag(name))) entity->Destroy();

    // Deactivating these trees before the extra pass would keep their reactive systems from
    // responding to the destroy marks.
    if (viewSystems) viewSystems->DeactivateReactiveSystems();
    if (afterSystems) afterSystems->DeactivateReactiveSystems();

    CollectPools(*_contexts.game, pools);
    for (const auto& pool : pools) {
        for (IView* view : pool->Drain()) {
            if (DestroyPooledView) DestroyPooledView(view);
        }
    }

    _contexts.app->appSystemsViewBarrier().Value->Remove(viewSystems);
    _contexts.app->appSystemsAfterEventsBarrier().Value->Remove(afterSystems);
    appSystems.CommitChanges();

    // Without the reset the game would hand out the same torn-down tree at its next start.
    game.Reset();
    ReleaseGameAssets();
}

}  // namespace corvane
