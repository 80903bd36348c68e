/*
 * Builds a traits struct for each persisted int and wraps it in a storing and a reloading system,
 * both generated by macros where no extra behaviour is needed. A changed component wakes the
 * storing system through the struct's Matcher and Filter; Execute then writes Value under Key and
 * calls AfterStore. Highest level and completed levels have hand-written classes because they also
 * act at tear-down, and the play record has its own because it is not an int. The macros are
 * undefined after their last use, so a new member has to be declared before that point.
 */
#pragma once

// The persisted members of the level state, each with its user-data system (load at start, store on every
// change) and its loaded system (load again after a cloud reload, see LevelUserDataLoadedSystem). They
// differ only in the member they mirror, so they are declared together here.

#include <cstdint>
#include <string>
#include <vector>

#include "level/LevelUserDataSystem.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "model/gamestate/GameStateMatcher.hpp"

namespace corvane {

// The component's name is passed twice because the generated calls need both spellings: with game,
// HighestLevel and highestLevel the struct calls c.game->hasHighestLevel() and
// c.game->highestLevel().Value. Value reads without a check, so a caller asks Has first, as
// LevelIntUserDataSystem::Execute does. AfterStore is only declared here; a new member needs a
// definition in the .cpp, even an empty one, or the program does not link.
#define CORVANE_LEVEL_INT_MEMBER(Member, EntityType, MatcherType, context, Component, component, KeyFunction, \
                                 LoadFunction, filter)                                                        \
    struct Member {                                                                                           \
        using Entity = EntityType;                                                                            \
        static ecs::Context<EntityType>& Context(Contexts& c) { return *c.context; }                          \
        static const ecs::Matcher& Matcher() { return MatcherType::Component(); }                             \
        static bool Filter([[maybe_unused]] EntityType& e) { return filter; }                                 \
        static bool Has(Contexts& c) { return c.context->has##Component(); }                                  \
        static int32_t Value(Contexts& c) { return c.context->component().Value; }                            \
        static std::string Key() { return LevelService::KeyFunction(); }                                      \
        static void Load() { LevelService::LoadFunction(); }                                                  \
        static void AfterStore(Contexts& c);                                                                  \
    };

// The last argument is an expression pasted into Filter, where e is the collected entity.
// TotalLevelMember passes true and so accepts each entity; the Has check in Execute still guards
// the read of its value. The context argument must match the entity and matcher types, game with
// GameEntity and gameState with GameStateEntity.
CORVANE_LEVEL_INT_MEMBER(HighestLevelMember, GameEntity, GameMatcher, game, HighestLevel, highestLevel, HighestLevelKey,
                         LoadHighestLevel, e.hasHighestLevel())
CORVANE_LEVEL_INT_MEMBER(CompletedLevelsMember, GameEntity, GameMatcher, game, CompletedLevels, completedLevels,
                         CompletedLevelsKey, LoadCompletedLevels, e.hasCompletedLevels())
CORVANE_LEVEL_INT_MEMBER(TotalLevelMember, GameEntity, GameMatcher, game, TotalLevels, totalLevels, TotalLevelsKey,
                         LoadTotalLevels, true)
CORVANE_LEVEL_INT_MEMBER(TotalLevelStartsMember, GameStateEntity, GameStateMatcher, gameState, TotalLevelStarts,
                         totalLevelStarts, TotalLevelStartKey, LoadTotalLevelStart, e.hasTotalLevelStarts())
CORVANE_LEVEL_INT_MEMBER(TotalLevelStartsFirstSessionMember, GameStateEntity, GameStateMatcher, gameState,
                         TotalLevelStartsFirstSession, totalLevelStartsFirstSession, TotalLevelStartsFirstSessionKey,
                         LoadTotalLevelStartsFirstSession, e.hasTotalLevelStartsFirstSession())
CORVANE_LEVEL_INT_MEMBER(TotalLevelCompletesMember, GameStateEntity, GameStateMatcher, gameState, TotalLevelCompletes,
                         totalLevelCompletes, TotalLevelCompletesKey, LoadTotalLevelCompletes,
                         e.hasTotalLevelCompletes())
CORVANE_LEVEL_INT_MEMBER(TotalLevelCompletesFirstSessionMember, GameStateEntity, GameStateMatcher, gameState,
                         TotalLevelCompletesFirstSession, totalLevelCompletesFirstSession,
                         TotalLevelCompletesFirstSessionKey, LoadTotalLevelCompletesFirstSession,
                         e.hasTotalLevelCompletesFirstSession())
CORVANE_LEVEL_INT_MEMBER(TotalLevelRetriesMember, GameStateEntity, GameStateMatcher, gameState, TotalLevelRetries,
                         totalLevelRetries, TotalLevelRetriesKey, LoadTotalLevelRetries, e.hasTotalLevelRetries())

#undef CORVANE_LEVEL_INT_MEMBER

#define CORVANE_LEVEL_USER_DATA_SYSTEMS(Name, Member)                     \
    class Name##UserDataSystem : public LevelIntUserDataSystem<Member> {  \
        ECS_SYSTEM_NAME(#Name "UserDataSystem")                           \
    public:                                                               \
        using LevelIntUserDataSystem<Member>::LevelIntUserDataSystem;     \
    };                                                                    \
    class Name##UserDataLoadedSystem : public LevelUserDataLoadedSystem { \
        ECS_SYSTEM_NAME(#Name "UserDataLoadedSystem")                     \
    public:                                                               \
        using LevelUserDataLoadedSystem::LevelUserDataLoadedSystem;       \
    };

CORVANE_LEVEL_USER_DATA_SYSTEMS(TotalLevel, TotalLevelMember)
CORVANE_LEVEL_USER_DATA_SYSTEMS(TotalLevelStarts, TotalLevelStartsMember)
CORVANE_LEVEL_USER_DATA_SYSTEMS(TotalLevelStartsFirstSession, TotalLevelStartsFirstSessionMember)
CORVANE_LEVEL_USER_DATA_SYSTEMS(TotalLevelCompletes, TotalLevelCompletesMember)
CORVANE_LEVEL_USER_DATA_SYSTEMS(TotalLevelCompletesFirstSession, TotalLevelCompletesFirstSessionMember)
CORVANE_LEVEL_USER_DATA_SYSTEMS(TotalLevelRetries, TotalLevelRetriesMember)

#undef CORVANE_LEVEL_USER_DATA_SYSTEMS

// Besides the store, the tear-down keeps the progress that continuing from a won level would have made.
class HighestLevelUserDataSystem : public LevelIntUserDataSystem<HighestLevelMember>, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("HighestLevelUserDataSystem")
public:
    using LevelIntUserDataSystem<HighestLevelMember>::LevelIntUserDataSystem;
    // Writes straight to the user data and sets no component, so the reactive store is not
    // involved. Nothing is written unless LevelService::WouldContinueAdvance() holds.
    void TearDown() override;
};

// Adds nothing but a name to the inherited behaviour: its Execute asks for the whole level state,
// not for the highest level alone.
class HighestLevelUserDataLoadedSystem : public LevelUserDataLoadedSystem {
    ECS_SYSTEM_NAME("HighestLevelUserDataLoadedSystem")
public:
    using LevelUserDataLoadedSystem::LevelUserDataLoadedSystem;
};

// Stores the completed count and, at tear-down, counts a won level that the player has not
// continued from. Unlike the highest level, this count is not capped at the number of levels,
// since repeated levels keep raising it: with 50 levels a count of 60 is valid, and
// StartLevelSystem maps such an index onto a repeat.
class CompletedLevelsUserDataSystem : public LevelIntUserDataSystem<CompletedLevelsMember>,
                                      public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("CompletedLevelsUserDataSystem")
public:
    using LevelIntUserDataSystem<CompletedLevelsMember>::LevelIntUserDataSystem;
    // Depends on the same WouldContinueAdvance condition as the tear-down of the highest level, so
    // a won level moves both stored values or neither. A change to the condition in one of them
    // has to be made in the other too.
    void TearDown() override;
};

// The reload it reacts to also reads both star caches again, so that no star map of the old save is
// stored over the reloaded one.
class CompletedLevelsUserDataLoadedSystem : public LevelUserDataLoadedSystem {
    ECS_SYSTEM_NAME("CompletedLevelsUserDataLoadedSystem")
public:
    using LevelUserDataLoadedSystem::LevelUserDataLoadedSystem;
};

// The play record of the level on the board, stored as JSON while a normal (non-bonus) level runs.
class CurrentLevelMetaDataUserDataSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("CurrentLevelMetaDataUserDataSystem")
public:
    // Wakes when CurrentLevelMetaData is added or replaced in the Game context.
    explicit CurrentLevelMetaDataUserDataSystem(Contexts& contexts);
    // LevelUserDataMigrationSystem moves old records to this same key, so both have to keep using
    // LevelMetaDataKey.
    std::string Key() const { return LevelService::LevelMetaDataKey(); }
    // The migration has to be done by now, or a record still held in the device preferences would
    // be missed by this load.
    void Initialize() override { LevelService::LoadMetaData(); }

protected:
    // Accepts each collected entity, because Execute looks at the context's current record and not
    // at the entities it is given.
    bool Filter(GameEntity& entity) override;
    // Saves at most once per call, however many entities were collected. The conditions are tested
    // after the catch-up, as a reload can change the record. While no normal level is being
    // recorded it returns without saving, so a bonus level does not overwrite the stored normal
    // record.
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    // Held by reference, so the contexts must outlive the system.
    Contexts& _contexts;
};

// Reacts to the reload flag, not to the record itself, and so also runs when the reloaded save has
// no play record.
class CurrentLevelMetaDataUserDataLoadedSystem : public LevelUserDataLoadedSystem {
    ECS_SYSTEM_NAME("CurrentLevelMetaDataUserDataLoadedSystem")
public:
    using LevelUserDataLoadedSystem::LevelUserDataLoadedSystem;
};

}  // namespace corvane
