/*
 * Adds what the shared load and store of the level members leaves open: a step after each store,
 * the progress writes at tear-down and the saving of the play record. The tear-downs and the
 * record's Execute first catch up with a reload, so their checks and values rest on the reloaded
 * state.
 */
#include "level/LevelUserDataSystems.hpp"

#include <algorithm>

#include "analytics/tracking/Tracking.hpp"

namespace corvane {

void HighestLevelMember::AfterStore(Contexts&) {}
void CompletedLevelsMember::AfterStore(Contexts&) {}
void TotalLevelStartsMember::AfterStore(Contexts&) {}
void TotalLevelStartsFirstSessionMember::AfterStore(Contexts&) {}
void TotalLevelCompletesMember::AfterStore(Contexts&) {}
void TotalLevelCompletesFirstSessionMember::AfterStore(Contexts&) {}
void TotalLevelRetriesMember::AfterStore(Contexts&) {}

void TotalLevelMember::AfterStore(Contexts& c) {
    // Execute has already checked that the component exists, so its value can be read here.
    // Without a tracking hub the property is not sent.
    if (Tracking::Instance != nullptr)
        Tracking::Instance->SetFirebaseUserProperty("total_levels", std::to_string(c.game->totalLevels().Value));
}

void HighestLevelUserDataSystem::TearDown() {
    LevelService::CatchUpWithReload();
    if (!LevelService::WouldContinueAdvance()) return;
    const int32_t highest = LevelService::HighestLevel();
    const int32_t completedNext = LevelService::Increment(LevelService::CompletedLevels());
    const int32_t count = LevelService::LevelCount();
    // With 50 levels, a highest level of 10 moves to 11. From the last index, 49, the completed
    // count becomes the candidate instead, and a count of 61 is cut back to 49.
    const int32_t next = highest < count - 1 ? highest + 1 : completedNext;
    const int32_t low = std::min(highest, completedNext);
    const int32_t high = count - 1;
    LevelService::UserData().SetInt(Key(), next < low ? low : (next > high ? high : next), true);
}

void CompletedLevelsUserDataSystem::TearDown() {
    LevelService::CatchUpWithReload();
    if (!LevelService::WouldContinueAdvance()) return;
    LevelService::UserData().SetInt(Key(), LevelService::Increment(LevelService::CompletedLevels()), true);
}

CurrentLevelMetaDataUserDataSystem::CurrentLevelMetaDataUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevelMetaData().Added()), _contexts(contexts) {}

bool CurrentLevelMetaDataUserDataSystem::Filter(GameEntity& /*entity*/) { return true; }

void CurrentLevelMetaDataUserDataSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    LevelService::CatchUpWithReload();
    if (!_contexts.game->hasCurrentLevelMetaData() || !LevelService::IsStoringNormalMetaData()) return;
    LevelService::SaveMetaData();
}

}  // namespace corvane
