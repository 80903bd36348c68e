/*
 * Turns the game's level milestones into tracking actions. Each public method only picks a log
 * name and an event name and passes them with its index to TrackLevelEvent, which builds the list
 * of actions and gives it to the hub. Whether and when the actions run is the hub's decision, so
 * they carry by value all they need from the call.
 */
#include "analytics/tracking/QorTrackingExtension.hpp"

#include <string>

#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/tracking/ITrackingServiceConfig.hpp"

namespace corvane {

namespace {

// The two names are captured as bare pointers and may be read long after this call, when the hub
// runs its queue. They must therefore be string literals or live as long.
void TrackLevelEvent(ITracking& tracking, const char* operation, const char* eventName, int32_t index,
                     bool withAdjust = false) {
    // Players count from 1: index 4 is reported as level 5, as text in levelText and as a number
    // for Firebase.
    const int32_t level = index + 1;
    const std::string levelText = std::to_string(level);
    // One action per destination lets the hub catch a failure in one and still run the others.
    std::vector<TrackingAction> actions;
    actions.reserve(4);
    actions.emplace_back(
        [operation, levelText](ITracking& t) { t.Logger().Debug(std::string(operation) + " : " + levelText); });
    if (withAdjust) {
        // The event token is looked up when the action runs, not when it is queued, so it comes
        // from the configuration the hub has at that time.
        actions.emplace_back([levelText](ITracking& t) {
            sdk::AdjustEvent event(t.TrackingServiceConfig().AdjustLevelComplete());
            event.addCallbackParameter("level", levelText);
            sdk::Adjust::trackEvent(event);
        });
    }
    actions.emplace_back([eventName, levelText](ITracking&) {
        sdk::FacebookAppEvents::LogAppEvent(eventName, std::nullopt,
                                            sdk::FacebookAppEvents::Parameters{{"level", levelText}});
    });
    actions.emplace_back([eventName, level](ITracking& t) { t.LogFirebaseEvent(1, eventName, "level", level); });
    // The hub copies the actions it has to keep, so the local vector may end here.
    tracking.Track(actions);
}

}  // namespace

// The only milestone that also goes to Adjust.
void QorTrackingExtension::TrackLevelComplete(ITracking& tracking, int32_t levelIndex) {
    TrackLevelEvent(tracking, "TrackLevelComplete", "level_complete", levelIndex, true);
}

void QorTrackingExtension::TrackAllLevelsCompleted(ITracking& tracking, int32_t levelIndex) {
    TrackLevelEvent(tracking, "TrackAllLevelsCompleted", "Completed_all_levels", levelIndex);
}

void QorTrackingExtension::TrackBonusLevelComplete(ITracking& tracking, int32_t levelIndex) {
    TrackLevelEvent(tracking, "TrackBonusLevelComplete", "bonus_level_complete", levelIndex);
}

void QorTrackingExtension::TrackBonusLevelUnlock(ITracking& tracking, int32_t bonusLevelIndex) {
    TrackLevelEvent(tracking, "TrackBonusLevelUnlock", "bonus_level_unlock", bonusLevelIndex);
}

void QorTrackingExtension::TrackBonusLevelUnlockBanner(ITracking& tracking, int32_t bonusLevelIndex) {
    TrackLevelEvent(tracking, "TrackBonusLevelUnlockBanner", "bonus_level_banner", bonusLevelIndex);
}

void QorTrackingExtension::TrackLevelSkip(ITracking& tracking, int32_t levelIndex) {
    TrackLevelEvent(tracking, "TrackLevelSkip", "skip_level", levelIndex);
}

void QorTrackingExtension::TrackLevelRetry(ITracking& tracking, int32_t levelIndex) {
    TrackLevelEvent(tracking, "TrackLevelRetry", "retry_level", levelIndex);
}

void QorTrackingExtension::TrackTutorialComplete(ITracking& tracking, int32_t levelIndex) {
    TrackLevelEvent(tracking, "TrackTutorialComplete", "tutorial_complete", levelIndex);
}

void QorTrackingExtension::TrackLevelHint(ITracking& tracking, int32_t levelIndex) {
    TrackLevelEvent(tracking, "TrackLevelHint", "hint", levelIndex);
}

}  // namespace corvane
