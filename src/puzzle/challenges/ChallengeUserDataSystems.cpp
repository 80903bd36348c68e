/*
 * Carries challenge progress between the per-number save objects and the challenge entities.
 * Loading copies each save into components on the entities; the reactive systems go the other way,
 * each reading the whole save, changing its own part and storing the object again. The Normal and
 * the Hard variant of a number share one save, so the state systems split the work by difficulty
 * in their filters. The play record takes a separate path: it comes from the unique components of
 * the game context and not from a challenge entity.
 */
#include "puzzle/challenges/ChallengeUserDataSystems.hpp"

#include "level/LevelMetaData.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/challenges/ChallengesService.hpp"

namespace corvane {

namespace {

constexpr const char* ChallengeLevelType = "Challenge";

// Reads the challenge's save, lets `change` set one field and stores the whole object again.
template <typename Change>
void Write(Contexts& contexts, const GameEntity& entity, Change change) {
    // The object is read afresh for each write because it also holds fields owned by the other
    // systems here; storing one filled from a single entity would reset them.
    const int level = entity.challengeLevel().Value;
    PlayerChallengeSave save = ChallengesService::GetChallengeSave(contexts, level);
    change(save);
    ChallengesService::SetChallengeSave(contexts, level, save);
}

// Reads the level component without a check, so callers must know that it is present; the state
// filters test `hasChallengeLevel` first for this reason.
bool IsHard(const GameEntity& entity) { return entity.challengeLevel().Difficulty == ChallengeDifficulty::Hard; }

}  // namespace

// --- loading -------------------------------------------------------------------------------------------------

ChallengeUserDataLoadedSystem::ChallengeUserDataLoadedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::CloudSaveLoaded().Added()), _contexts(contexts) {}

// Loads at once, without waiting for the cloud-save flag; a later flag simply loads everything
// again over it.
void ChallengeUserDataLoadedSystem::Initialize() { Load(); }

bool ChallengeUserDataLoadedSystem::Filter(AppEntity& entity) { return entity.isCloudSaveLoaded(); }

// The collected entities are ignored: whichever one carried the flag, all challenges are read
// again.
void ChallengeUserDataLoadedSystem::Execute(std::vector<AppEntity*>&) { Load(); }

void ChallengeUserDataLoadedSystem::Load() {
    _contexts.game->GetGroup(GameMatcher::ChallengeLevel()).GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        const PlayerChallengeSave save = ChallengesService::GetChallengeSave(_contexts, entity->challengeLevel().Value);
        // Exactly 1 means claimed. Any other value clears the flag, so a reload can also take a
        // claim back.
        entity->isChallengeRewardClaimed(save.rewardClaimed == 1);
        if (IsHard(*entity)) entity->ReplaceHardChallengeScore(save.hardMoveScore, save.hardTimeScore);
        entity->ReplaceChallengeScore(save.score);
        // The stored number is cast straight to the enum, so the numeric values of
        // `ChallengeState` are part of the save format; reordering them would change what existing
        // saves mean.
        entity->ReplaceChallengeState(static_cast<ChallengeState>(IsHard(*entity) ? save.hardState : save.state));
    }
}

// --- writing -------------------------------------------------------------------------------------------------

Contexts* CurrentChallengeLevelMetaDataUserDataSystem::_contexts = nullptr;

CurrentChallengeLevelMetaDataUserDataSystem::CurrentChallengeLevelMetaDataUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevelMetaData().Added()) {
    _contexts = &contexts;
}

// Nothing on the entity decides; the conditions concern the whole context and are tested in
// Execute.
bool CurrentChallengeLevelMetaDataUserDataSystem::Filter(GameEntity&) { return true; }

void CurrentChallengeLevelMetaDataUserDataSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts->game;
    // Other level types have play records too. Without this test, one of their levels would write
    // its record into the challenge with the same number.
    if (!game.hasLevelType() || game.levelType().Value != ChallengeLevelType) return;
    if (!game.hasCurrentLevelMetaData() || !game.hasCurrentLevel()) return;
    const auto& current = game.currentLevelMetaData();
    LevelMetaDataRecord record;
    record.Level = current.Level;
    record.Type = current.Type;
    if (current.Data) record.Data = *current.Data;
    // The save is chosen by the current level's number, while the record keeps the level stored in
    // the metadata.
    const int level = game.currentLevel().Value;
    PlayerChallengeSave save = ChallengesService::GetChallengeSave(*_contexts, level);
    save.metaData = UserDataJson::Write(record);
    ChallengesService::SetChallengeSave(*_contexts, level, save);
}

// Listens for removal as well, because taking the flag away has to be saved as 0.
ChallengeRewardClaimedUserDataSystem::ChallengeRewardClaimedUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::ChallengeRewardClaimed().AddedOrRemoved()), _contexts(contexts) {}

bool ChallengeRewardClaimedUserDataSystem::Filter(GameEntity& entity) { return entity.hasChallengeLevel(); }

void ChallengeRewardClaimedUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        Write(_contexts, *entity,
              [&](PlayerChallengeSave& save) { save.rewardClaimed = entity->isChallengeRewardClaimed() ? 1 : 0; });
}

ChallengeStateUserDataSystem::ChallengeStateUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::ChallengeState().Added()), _contexts(contexts) {}

bool ChallengeStateUserDataSystem::Filter(GameEntity& entity) {
    return entity.hasChallengeLevel() && entity.hasChallengeState() && !IsHard(entity);
}

void ChallengeStateUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        Write(_contexts, *entity,
              [&](PlayerChallengeSave& save) { save.state = static_cast<int32_t>(entity->challengeState().Value); });
}

HardChallengeStateUserDataSystem::HardChallengeStateUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::ChallengeState().Added()), _contexts(contexts) {}

// The exact opposite of the Normal filter on the same trigger, so one state change reaches either
// `state` or `hardState`, not both.
bool HardChallengeStateUserDataSystem::Filter(GameEntity& entity) {
    return entity.hasChallengeLevel() && entity.hasChallengeState() && IsHard(entity);
}

void HardChallengeStateUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        Write(_contexts, *entity, [&](PlayerChallengeSave& save) {
            save.hardState = static_cast<int32_t>(entity->challengeState().Value);
        });
}

ChallengeScoreUserDataSystem::ChallengeScoreUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::ChallengeScore().AddedOrRemoved()), _contexts(contexts) {}

// The trigger also fires on removal, but an entity without a score is dropped here, so removing
// the component leaves the saved score as it was.
bool ChallengeScoreUserDataSystem::Filter(GameEntity& entity) {
    return entity.hasChallengeLevel() && entity.hasChallengeScore();
}

void ChallengeScoreUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        Write(_contexts, *entity, [&](PlayerChallengeSave& save) { save.score = entity->challengeScore().Value; });
}

HardChallengeScoreUserDataSystem::HardChallengeScoreUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::HardChallengeScore().Added()), _contexts(contexts) {}

bool HardChallengeScoreUserDataSystem::Filter(GameEntity& entity) {
    return entity.hasChallengeLevel() && entity.hasHardChallengeScore();
}

void HardChallengeScoreUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        Write(_contexts, *entity, [&](PlayerChallengeSave& save) {
            save.hardMoveScore = entity->hardChallengeScore().Moves;
            save.hardTimeScore = entity->hardChallengeScore().Time;
        });
}

}  // namespace corvane
