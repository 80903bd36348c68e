/*
 * Moves old preference keys into a single idle save in the backend user data, puts that save onto
 * the entities, and writes later changes back. The migration runs at initialisation, the load
 * follows once the cloud save is flagged as loaded, and from then on the writers react to
 * component changes. The load itself sets those components and so wakes the writers, which is why
 * each Write compares with the stored value before it sets anything. Levels are compared as the
 * load would clamp them. The lifetime total is kept apart, under its own key.
 */
#include "idle/IdleSaveSystems.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "idle/IdleExperienceSystems.hpp"
#include "idle/IdleService.hpp"
#include "idle/PlayerIdleLevelSave.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateMatcher.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IIdleConfig.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {

// Built on first use and shared by the helpers below and the migration.
LibraryLogger& Log() {
    static LibraryLogger logger = LibraryLogger::For<IdleUserDataMigrationSystem>();
    return logger;
}

// A legacy integer key of the preferences store: its value when it holds a number, none (and it stays,
// logged) when it holds something else.
std::optional<int32_t> LegacyInt(engine::PlayerPrefsStore& store, const std::string& key) {
    // A missing key is the normal case and is not logged.
    const auto kind = store.KindOf(key);
    if (!kind) return std::nullopt;
    if (*kind != engine::PrefKind::Integer) {
        Log().Warn("Idle migration: " + key + " holds no whole number and is left as it is");
        return std::nullopt;
    }
    return store.GetInt(key);
}

// Older layout (island 0 implied) to the newer one, inside the preferences store.
void MoveOlderKey(engine::PlayerPrefsStore& store, const std::string& older, const std::string& newer) {
    // A value under the newer key wins: with 3 under the older key and 5 under the newer one, 5
    // stays. The older key is deleted either way, unless it holds no number.
    const std::optional<int32_t> value = LegacyInt(store, older);
    if (!value) return;
    if (!store.HasKey(newer)) store.SetInt(newer, *value);
    store.DeleteKey(older);
}

// For instance, kind "Building" with area 1 and index 2 gives "Game.Idle.Building.1-2.Level".
std::string OlderKey(const char* kind, int32_t area, int32_t index) {
    return std::string("Game.Idle.") + kind + "." + std::to_string(area) + "-" + std::to_string(index) + ".Level";
}

// The stored level as the entity would read it (clamped to its maximum), so that a writer leaves entries
// alone that already say what the entity holds (a level above this version's maximum stays as stored).
int32_t AsLoaded(int32_t stored, const GameEntity& entity) {
    // Without a maximum the stored level is its own ceiling, so it passes unchanged unless
    // negative, which becomes 0. The inner max keeps the upper bound from falling below 0, as
    // std::clamp is undefined when its bounds are reversed. Stored 12 with a maximum of 10 reads
    // as 10, so an entity at 10 counts as unchanged and the 12 survives.
    const int32_t max = entity.hasIdleStructureMaxLevel() ? entity.idleStructureMaxLevel().Value : stored;
    return std::clamp(stored, 0, std::max(0, max));
}

}  // namespace

// --- migration ---------------------------------------------------------------------------------------------

void IdleUserDataMigrationSystem::Initialize() {
    // Leaves before the preferences are touched, so the old keys are still there for a later
    // start.
    IBackendUserData* userData = BackendService::Instance().GetUserData();
    if (userData == nullptr) {
        Log().Error("No user data is registered: the idle save was not migrated");
        return;
    }
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    // Without a configuration the island list is empty and the loops over it do nothing, while the
    // total is still migrated and the save still read.
    const IIdleConfig* config = _contexts.config->hasIdleConfig() ? _contexts.config->idle() : nullptr;
    static const std::vector<IdleIslandConfig> none;
    const std::vector<IdleIslandConfig>& islands = config ? config->IdleIslands() : none;

    // 1. Older layout of island 0.
    if (!islands.empty()) {
        // Has to run before step 4: it writes the newer keys that step 4 then takes into the save.
        // This layout had no island index, so its values go to island 0.
        const IdleIslandConfig& island = islands.front();
        for (int32_t a = 0; a < static_cast<int32_t>(island.Areas.size()); ++a) {
            const IdleAreaConfig& area = island.Areas[static_cast<std::size_t>(a)];
            for (int32_t b = 0; b < static_cast<int32_t>(area.Buildings.size()); ++b)
                MoveOlderKey(store, OlderKey("Building", a, b),
                             IdleService::Format(IdleService::IdleBuildingLevelKey, 0, a, b));
            for (int32_t d = 0; d < static_cast<int32_t>(area.Decorations.size()); ++d)
                MoveOlderKey(store, OlderKey("Decoration", a, d),
                             IdleService::Format(IdleService::IdleDecorationKey, 0, a, d));
            for (int32_t u = 0; u < static_cast<int32_t>(area.IslandUpgrades.size()); ++u)
                MoveOlderKey(store, OlderKey("Upgrade", a, u),
                             IdleService::Format(IdleService::IdleIslandStructureLevelKey, 0, a, u));
        }
    }
    // 2. The lifetime total.
    PrefsToCloudMigration::MigrateInt(*userData, IdleService::TotalIdleCollectKey);
    // 3. The save.
    bool modified = !userData->HasKey(IdleService::IdleKey);
    // A missing save key already counts as a modification, so a first start writes a save even
    // when no old key is found.
    PlayerIdleLevelSave save = IdleService::ReadIdleSave(*userData);
    // 4. The newer layout, key by key.
    auto takeInt = [&](const std::string& key, auto&& store_into) {
        // Moves one number from the preferences into the save and replaces what the save held for
        // it. The key is deleted at once, so until the save is written at the end the value exists
        // just in memory; an early return added between the two would lose it.
        if (const std::optional<int32_t> value = LegacyInt(store, key)) {
            store.DeleteKey(key);
            modified = true;
            store_into(*value);
        }
    };
    // Just the value 1 means true; any other number is stored as false.
    for (int32_t i = 0; i < static_cast<int32_t>(islands.size()); ++i) {
        takeInt(IdleService::Format(IdleService::IdleIslandUnlockedKey, i),
                [&](int32_t v) { save.SetIslandUnlocked(i, v == 1); });
        takeInt(IdleService::Format(IdleService::IdleIslandUnlockSeenKey, i),
                [&](int32_t v) { save.SetIslandUnlockSeen(i, v == 1); });
    }
    // These keys carry an area index without an island, so the loop runs to the largest area count
    // of any island. With islands of 3 and 5 areas it covers indices 0 to 4.
    std::size_t areaCount = 0;
    for (const IdleIslandConfig& island : islands) areaCount = std::max(areaCount, island.Areas.size());
    for (int32_t a = 0; a < static_cast<int32_t>(areaCount); ++a) {
        const std::string key = IdleService::Format(IdleService::IdleAreaLastCollectedKey, a);
        const auto kind = store.KindOf(key);
        if (!kind) continue;
        // The time is expected as text and handed on unparsed. An entry of another kind stays in
        // the preferences and doesn't mark the save as modified.
        if (*kind != engine::PrefKind::String) {
            Log().Warn("Idle migration: " + key + " holds no text and is left as it is");
            continue;
        }
        save.SetAreaLastCollected(a, store.GetString(key));
        store.DeleteKey(key);
        modified = true;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(islands.size()); ++i) {
        const auto& areas = islands[static_cast<std::size_t>(i)].Areas;
        for (int32_t a = 0; a < static_cast<int32_t>(areas.size()); ++a) {
            const IdleAreaConfig& area = areas[static_cast<std::size_t>(a)];
            for (int32_t b = 0; b < static_cast<int32_t>(area.Buildings.size()); ++b)
                takeInt(IdleService::Format(IdleService::IdleBuildingLevelKey, i, a, b),
                        [&](int32_t v) { save.SetBuildingLevel(i, a, b, v); });
            for (int32_t d = 0; d < static_cast<int32_t>(area.Decorations.size()); ++d) {
                takeInt(IdleService::Format(IdleService::IdleDecorationKey, i, a, d),
                        [&](int32_t v) { save.SetDecorationLevel(i, a, d, v); });
                // This key has no island index either. The first island with such a decoration
                // takes and deletes it; later islands find nothing and leave the value alone.
                takeInt(IdleService::Format(IdleService::IdleDecorationAdsWatchedKey, a, d),
                        [&](int32_t v) { save.SetDecorationAdsWatched(a, d, v); });
            }
            for (int32_t u = 0; u < static_cast<int32_t>(area.IslandUpgrades.size()); ++u)
                takeInt(IdleService::Format(IdleService::IdleIslandStructureLevelKey, i, a, u),
                        [&](int32_t v) { save.SetIslandStructureLevel(i, a, u, v); });
        }
    }
    // 5. and 6.
    if (modified) userData->SetString(IdleService::IdleKey, save.ToJson(), true);
    // Done on each start that has user data, whether or not anything was migrated.
    userData->MarkImportant(IdleService::IdleKey);
}

// --- load ----------------------------------------------------------------------------------------------------

IdleUserDataLoadedSystem::IdleUserDataLoadedSystem(Contexts& contexts)
    : _contexts(contexts), _collector(contexts.app->CreateCollector(AppMatcher::CloudSaveLoaded().Added())) {}

void IdleUserDataLoadedSystem::Initialize() {
    // The flag may have been raised before this feature's collector existed: load at the first frame then.
    _loadPending = _contexts.app->isCloudSaveLoaded();
}

// Checks each frame for a raised flag, but loads just when there is one or when a load is pending
// from Initialize.
void IdleUserDataLoadedSystem::Execute() {
    bool raised = false;
    if (_collector->count() > 0) {
        // Takes the entities in the name of _buffer and keeps those whose flag is still up. Each
        // must be released with the same owner, which happens right below, before the buffer is
        // cleared.
        _collector->TakeCollectedEntities(_buffer, &_buffer, [](AppEntity& e) { return e.isCloudSaveLoaded(); });
        raised = !_buffer.empty();
        for (AppEntity* e : _buffer) e->Release(&_buffer);
        _buffer.clear();
    }
    if (!raised && !_loadPending) return;
    // Cleared for both causes, so a pending load and a raised flag in the same frame lead to one
    // load.
    _loadPending = false;
    LoadIdle(_contexts);
}

// Overwrites the idle state of every entity with the save, then derives level and experience from
// the result. Without user data the entities stay as they are. The structures must exist by now,
// because the load fills entities and creates none.
void IdleUserDataLoadedSystem::LoadIdle(Contexts& contexts) {
    IBackendUserData* userData = BackendService::Instance().GetUserData();
    if (userData == nullptr) return;
    GameContext& game = *contexts.game;
    contexts.gameState->ReplaceTotalIdleCollect(userData->GetInt(IdleService::TotalIdleCollectKey));
    const PlayerIdleLevelSave save = IdleService::ReadIdleSave(*userData, true);
    const engine::DateTime now = TimeService::Instance().UtcNow();

    // Both flags are set either way: an island the save does not hold as unlocked ends up locked,
    // whatever it was before.
    for (GameEntity* e : game.GetGroup(GameMatcher::IdleIsland()).GetEntities()) {
        e->isIdleIslandUnlocked(save.GetIslandUnlocked(e->idleIsland().IslandIndex));
        e->isIdleIslandUnlockSeen(save.GetIslandUnlockSeen(e->idleIsland().IslandIndex));
    }
    for (GameEntity* e : game.GetGroup(GameMatcher::IdleArea()).GetEntities()) {
        const auto& area = e->idleArea();
        // The entry for this island and area comes first. A save without one falls back to the
        // time shared by all areas with the same index.
        const auto own = save.GetIslandAreaLastCollected(area.IslandIndex, area.AreaIndex);
        engine::DateTime last = own ? *own : save.GetAreaLastCollected(area.AreaIndex);
        // A clock set back: the area waits one cooldown from now, not the jump as well.
        if (last > now) last = now;
        // Keeps the ticks and marks them as UTC. Setting the component also makes
        // IdleCollectTimeSystem work out the collect time.
        e->ReplaceIdleLastCollected(engine::DateTime(last.Ticks(), engine::DateTimeKind::Utc));
    }
    // The clamp uses the entity's own maximum, so that component has to be in place before the
    // load. Without it a stored level is taken over at any height.
    auto level = [](int32_t stored, GameEntity& e) { return AsLoaded(stored, e); };
    for (GameEntity* e : game.GetGroup(GameMatcher::IdleBuilding()).GetEntities()) {
        const auto& b = e->idleBuilding();
        e->ReplaceIdleStructureLevel(level(save.GetBuildingLevel(b.IslandIndex, b.AreaIndex, b.BuildingIndex), *e));
    }
    for (GameEntity* e : game.GetGroup(GameMatcher::IdleDecoration()).GetEntities()) {
        const auto& d = e->idleDecoration();
        e->ReplaceIdleStructureLevel(level(save.GetDecorationLevel(d.IslandIndex, d.AreaIndex, d.DecorationIndex), *e));
        // The count is stored by area and decoration index, so decorations with the same pair on
        // different islands load the same number.
        e->ReplaceIdleStructureAdsWatched(save.GetDecorationAdsWatched(d.AreaIndex, d.DecorationIndex));
    }
    for (GameEntity* e : game.GetGroup(GameMatcher::IdleIslandUpgrade()).GetEntities()) {
        const auto& u = e->idleIslandUpgrade();
        e->ReplaceIdleStructureLevel(
            level(save.GetIslandStructureLevel(u.IslandIndex, u.AreaIndex, u.IslandUpgradeIndex), *e));
    }
    // Level and experience are kept nowhere: they follow from the loaded levels.
    IdleInitializeLevelAndExperienceSystem::Recompute(game);
}

// --- total ---------------------------------------------------------------------------------------------------

TotalIdleCollectUserDataSystem::TotalIdleCollectUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.gameState, GameStateMatcher::TotalIdleCollect().Added()), _contexts(contexts) {}

// Registers a function that reads the total at the time it is called, and reports 0 while there is
// none. It holds a pointer to the contexts, which therefore have to outlive the registration.
void TotalIdleCollectUserDataSystem::Initialize() {
    Contexts* contexts = &_contexts;
    LtvService::Instance().RegisterRetrievingFunction(LtvParam::IdleCollect, [contexts]() -> int32_t {
        GameStateContext& state = *contexts->gameState;
        return state.hasTotalIdleCollect() ? state.totalIdleCollect().Value : 0;
    });
}

bool TotalIdleCollectUserDataSystem::Filter(GameStateEntity& entity) { return entity.hasTotalIdleCollect(); }

void TotalIdleCollectUserDataSystem::Execute(std::vector<GameStateEntity*>& entities) {
    IBackendUserData* userData = BackendService::Instance().GetUserData();
    if (userData == nullptr) return;
    // Relies on a list that is not empty; back() has no defined result otherwise.
    const int32_t value = entities.back()->totalIdleCollect().Value;
    // Unchanged (the load writing back what it read) marks nothing dirty.
    if (userData->HasKey(IdleService::TotalIdleCollectKey) &&
        userData->GetInt(IdleService::TotalIdleCollectKey) == value)
        return;
    userData->SetInt(IdleService::TotalIdleCollectKey, value, true);
}

// --- writers -------------------------------------------------------------------------------------------------

IdleSaveWriterSystem::IdleSaveWriterSystem(Contexts& contexts, ecs::TriggerOnEvent trigger)
    : ReactiveSystem(*contexts.game, trigger), _contexts(contexts) {}

// Writes the whole batch within one UpdateIdleSave call, so ten changed entities share one update
// of the save. The subclass decides in Write what is stored for an entity.
void IdleSaveWriterSystem::Execute(std::vector<GameEntity*>& entities) {
    IdleService::UpdateIdleSave([&](PlayerIdleLevelSave& save) {
        for (GameEntity* e : entities) Write(save, *e);
    });
}

IdleIslandUnlockedUserDataSystem::IdleIslandUnlockedUserDataSystem(Contexts& contexts)
    : IdleSaveWriterSystem(contexts, GameMatcher::IdleIslandUnlocked().AddedOrRemoved()) {}

// Compares first, so an island whose flag was just loaded leaves the save untouched. Locking is
// stored as well as unlocking.
void IdleIslandUnlockedUserDataSystem::Write(PlayerIdleLevelSave& save, GameEntity& e) {
    const int32_t island = e.idleIsland().IslandIndex;
    if (save.GetIslandUnlocked(island) != e.isIdleIslandUnlocked())
        save.SetIslandUnlocked(island, e.isIdleIslandUnlocked());
}

IdleIslandUnlockSeenUserDataSystem::IdleIslandUnlockSeenUserDataSystem(Contexts& contexts)
    : IdleSaveWriterSystem(contexts, GameMatcher::IdleIslandUnlockSeen().AddedOrRemoved()) {}

void IdleIslandUnlockSeenUserDataSystem::Write(PlayerIdleLevelSave& save, GameEntity& e) {
    const int32_t island = e.idleIsland().IslandIndex;
    if (save.GetIslandUnlockSeen(island) != e.isIdleIslandUnlockSeen())
        save.SetIslandUnlockSeen(island, e.isIdleIslandUnlockSeen());
}

IdleAreaLastCollectedUserDataSystem::IdleAreaLastCollectedUserDataSystem(Contexts& contexts)
    : IdleSaveWriterSystem(contexts, GameMatcher::IdleLastCollected().Added()) {}

// Keeps two entries in step: the area's own, which the load prefers, and the one shared by area
// index. Area 2 of two islands writes the same shared entry, and the later write stays there, but
// each island still reads back its own time.
void IdleAreaLastCollectedUserDataSystem::Write(PlayerIdleLevelSave& save, GameEntity& e) {
    const auto& area = e.idleArea();
    const engine::DateTime time = e.idleLastCollected().Value;
    const auto own = save.GetIslandAreaLastCollected(area.IslandIndex, area.AreaIndex);
    // A missing entry is written even if the time equals some default, because absence is tested
    // apart from the value.
    if (!own || own->Ticks() != time.Ticks()) save.SetIslandAreaLastCollected(area.IslandIndex, area.AreaIndex, time);
    // The shared entry, as older versions read it.
    const auto shared = save.FindAreaLastCollected(area.AreaIndex);
    if (!shared || shared->Ticks() != time.Ticks()) save.SetAreaLastCollected(area.AreaIndex, time);
}

IdleBuildingLevelUserDataSystem::IdleBuildingLevelUserDataSystem(Contexts& contexts)
    : IdleSaveWriterSystem(contexts, GameMatcher::IdleStructureLevel().Added()) {}

// Reads the building component unchecked. The decoration and upgrade writers listen to the same
// level event, so just buildings may get past this system's filter.
void IdleBuildingLevelUserDataSystem::Write(PlayerIdleLevelSave& save, GameEntity& e) {
    const auto& b = e.idleBuilding();
    const int32_t level = e.idleStructureLevel().Value;
    // Compares against the clamped stored level, so a stored 12 is not cut down to 10 just because
    // this entity's maximum is 10. A level that really differs, such as 9, replaces it.
    if (AsLoaded(save.GetBuildingLevel(b.IslandIndex, b.AreaIndex, b.BuildingIndex), e) != level)
        save.SetBuildingLevel(b.IslandIndex, b.AreaIndex, b.BuildingIndex, level);
}

IdleDecorationLevelUserDataSystem::IdleDecorationLevelUserDataSystem(Contexts& contexts)
    : IdleSaveWriterSystem(contexts, GameMatcher::IdleStructureLevel().Added()) {}

// Checks the level against the configurations before storing it, and may change the entity while
// doing so.
void IdleDecorationLevelUserDataSystem::Write(PlayerIdleLevelSave& save, GameEntity& e) {
    const auto& d = e.idleDecoration();
    if (e.hasIdleStructureConfigs()) {
        const auto count = static_cast<int32_t>(e.idleStructureConfigs().Value.size());
        // With 5 configurations the valid levels are 0 to 4, so a level of 5 is out of bounds. The
        // replacement reads the maximum unchecked: a decoration with configurations needs that
        // component too.
        if (e.idleStructureLevel().Value >= count) {
            engine::Console::LogWarning("Idle decoration level out of bounds " + std::to_string(d.IslandIndex) + "-" +
                                        std::to_string(d.AreaIndex) + "-" + std::to_string(d.DecorationIndex) + ": " +
                                        std::to_string(e.idleStructureLevel().Value) + "/" + std::to_string(count) +
                                        ".Setting to max level");
            e.ReplaceIdleStructureLevel(e.idleStructureMaxLevel().Value);
        }
    }
    // Read after the correction above, so the corrected level is the one compared and stored.
    const int32_t level = e.idleStructureLevel().Value;
    if (AsLoaded(save.GetDecorationLevel(d.IslandIndex, d.AreaIndex, d.DecorationIndex), e) != level)
        save.SetDecorationLevel(d.IslandIndex, d.AreaIndex, d.DecorationIndex, level);
}

IdleIslandUpgradeLevelUserDataSystem::IdleIslandUpgradeLevelUserDataSystem(Contexts& contexts)
    : IdleSaveWriterSystem(contexts, GameMatcher::IdleStructureLevel().Added()) {}

// The registered sum covers each entity with a structure level, so buildings and decorations count
// along with island upgrades. Levels 3, 2 and 4 report 9. It is computed anew at each call and
// saturates. The captured game context has to outlive the registration.
void IdleIslandUpgradeLevelUserDataSystem::Initialize() {
    GameContext* game = _contexts.game.get();
    LtvService::Instance().RegisterRetrievingFunction(LtvParam::IdleUpgrades, [game]() -> int32_t {
        int32_t sum = 0;
        for (GameEntity* e : game->GetGroup(GameMatcher::IdleStructureLevel()).GetEntities())
            sum = IdleService::SaturatingAdd(sum, e->idleStructureLevel().Value);
        return sum;
    });
}

// Same rule as for buildings: a stored level above the maximum stays when the entity sits at that
// maximum.
void IdleIslandUpgradeLevelUserDataSystem::Write(PlayerIdleLevelSave& save, GameEntity& e) {
    const auto& u = e.idleIslandUpgrade();
    const int32_t level = e.idleStructureLevel().Value;
    if (AsLoaded(save.GetIslandStructureLevel(u.IslandIndex, u.AreaIndex, u.IslandUpgradeIndex), e) != level)
        save.SetIslandStructureLevel(u.IslandIndex, u.AreaIndex, u.IslandUpgradeIndex, level);
}

IdleDecorationAdsWatchedUserDataSystem::IdleDecorationAdsWatchedUserDataSystem(Contexts& contexts)
    : IdleSaveWriterSystem(contexts, GameMatcher::IdleStructureAdsWatched().Added()) {}

// Stored without the island, matching how the load reads it. The count is compared as it is, since
// no maximum applies to it here.
void IdleDecorationAdsWatchedUserDataSystem::Write(PlayerIdleLevelSave& save, GameEntity& e) {
    const auto& d = e.idleDecoration();
    const int32_t count = e.idleStructureAdsWatched().Value;
    if (save.GetDecorationAdsWatched(d.AreaIndex, d.DecorationIndex) != count)
        save.SetDecorationAdsWatched(d.AreaIndex, d.DecorationIndex, count);
}

}  // namespace corvane
