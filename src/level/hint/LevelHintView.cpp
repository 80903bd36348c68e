/*
 * Grants the level hint after a rewarded video and keeps the button in step with it. Grant marks
 * the play record, stores the hint, reports it and restarts the level. The listeners refresh the
 * button when a hint appears or goes, and CanUse refuses a second one while the first is active.
 */
#include "level/hint/LevelHintView.hpp"

#include <memory>

#include "analytics/tracking/Tracking.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/hint/LevelHintTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void LevelHintView::AddHintListeners(GameEntity& listener, IAnyLevelHintListener* added,
                                     IAnyLevelHintRemovedListener* removed) {
    listener.AddAnyLevelHintListener(added);
    listener.AddAnyLevelHintRemovedListener(removed);
}

void LevelHintView::RemoveHintListeners(GameEntity& listener, IAnyLevelHintListener* added,
                                        IAnyLevelHintRemovedListener* removed) {
    // The checks allow a call on an entity that has no such listeners.
    if (listener.hasAnyLevelHintListener()) listener.RemoveAnyLevelHintListener(added, true);
    if (listener.hasAnyLevelHintRemovedListener()) listener.RemoveAnyLevelHintRemovedListener(removed, true);
}

bool LevelHintView::CanUse() const {
    GameContext& game = *contexts().game;
    return !game.isLevelFailed() && !game.hasLevelHint();
}

void LevelHintView::OnAnyLevelHint(GameEntity& /*entity*/, int32_t /*value*/) { UpdateVisible(); }
void LevelHintView::OnAnyLevelHintRemoved(GameEntity& /*entity*/) { UpdateVisible(); }

void LevelHintView::Grant() {
    GameContext& game = *contexts().game;
    if (game.hasCurrentLevelMetaData()) {
        // A copy, so its fields stay valid while the component they came from is replaced. A
        // record without data gets a new one.
        const CurrentLevelMetaData record = game.currentLevelMetaData();
        std::shared_ptr<LevelMetaData> data = record.Data ? record.Data : std::make_shared<LevelMetaData>();
        data->Hint = true;
        // The same record again, so that its change is seen and saved.
        game.ReplaceCurrentLevelMetaData(record.Level, record.Type, data);
    }
    game.ReplaceLevelEndResult("hint");
    // The stored count decides how long the hint lasts: granted at 7, it is dropped by
    // RemoveLevelHintSystem once the count differs from 7.
    game.ReplaceLevelHint(LevelService::CompletedLevels());
    if (Tracking::Instance != nullptr)
        LevelHintTrackingExtension::TrackLevelHint(*Tracking::Instance, LevelService::CurrentLevel(),
                                                   LevelService::CompletedLevels(), game.isLevelReused());
    // Comes last, so the hint is already set when the level starts again.
    LevelService::StartCurrentLevel();
}

}  // namespace corvane
