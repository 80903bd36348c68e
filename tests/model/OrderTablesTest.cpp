/*
 * Checks the run order of the event and cleanup systems of six contexts against tables written out
 * by hand. Each expected table is compared twice: with the SystemOrder array that the feature
 * class publishes, and with the names read from a feature that was really built on the shared
 * contexts. The first comparison catches a changed array, the second a feature whose constructor
 * adds systems in another order than its array says. Vector equality covers length, spelling and
 * position, so adding, renaming or moving a system means editing the matching table here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.hpp"
#include "events/app/AppEventSystems.hpp"
#include "events/audio/AudioEventSystems.hpp"
#include "events/config/ConfigEventSystems.hpp"
#include "events/game/GameEventSystems.hpp"
#include "events/gamestate/GameStateEventSystems.hpp"
#include "events/input/InputEventSystems.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/config/ConfigCleanupSystems.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"
#include "model/input/InputCleanupSystems.hpp"

namespace corvane {
namespace {

// The event systems of each feature, in the order the feature adds and runs them.
const std::vector<std::string> kAppEventSystems = {
    "AnyActiveGameEventSystem",
    "AnyActiveGameRemovedEventSystem",
    "AnyAsyncLoadingEventSystem",
    "AnyAsyncLoadingRemovedEventSystem",
    "AnyCloudSaveLoadedEventSystem",
    "AnyGameInitializedEventSystem",
    "AnyGameReadyEventSystem",
    "AnyGdprConsentUpdatedEventSystem",
    "AnyLocalizationEventSystem",
    "AnyModalStackEventSystem",
    "AnyProgressEventSystem",
    "AnyReachabilityEventSystem",
    "AnyRewardedVideoAvailableEventSystem",
    "AnyRewardedVideoAvailableRemovedEventSystem",
    "AnySafeAreaEventSystem",
    "AnySplashScreenBlockersEventSystem",
    "AnyVibrationEnabledEventSystem",
    "AnyVibrationEnabledRemovedEventSystem",
    "AnyAllServicesInitializedEventSystem",
    "AppDestroyedEventSystem",
};

// As in the other event tables, the system for destroyed entities comes last.
const std::vector<std::string> kConfigEventSystems = {
    "AnyThemeConfigEventSystem",
    "ConfigDestroyedEventSystem",
};

// A table of one entry still guards the feature: a second system would make the lengths differ and
// fail the test.
const std::vector<std::string> kInputEventSystems = {
    "InputDestroyedEventSystem",
};

// The order reads left to right and then down, so AnyPauseEventSystem is second and
// AnyPauseRemovedEventSystem is third.
const std::vector<std::string> kGameStateEventSystems = {
    "AnyHighScoreEventSystem",       "AnyPauseEventSystem",
    "AnyPauseRemovedEventSystem",    "AnyRoundStartedEventSystem",
    "AnyScoreEventSystem",           "AnyStartRoundEventSystem",
    "QorAnySpreadEventSystem",       "QorAnySpreadingPrimedEventSystem",
    "GameStateDestroyedEventSystem",
};

// Reads across the rows too: AnyOffBeatEventSystem is fifth. The cleanup order of this context is
// a different one, so neither table can be derived from the other.
const std::vector<std::string> kAudioEventSystems = {
    "AnyBeatPatternEventSystem", "AnyDownBeatEventSystem", "AnyMutedEventSystem",  "AnyMutedRemovedEventSystem",
    "AnyOffBeatEventSystem",     "AnyOnBeatEventSystem",   "AnyUpBeatEventSystem", "AudioDestroyedEventSystem",
};

// Holds 104 names. A Removed system directly follows the system for the same component where both
// exist; IdleIslandLoadedRemovedEventSystem has no such partner. Don't sort this list:
// AnyIdleAreaReadyToCollectEventSystem, for example, stands after the two IdleAreaReadyToCollect
// systems, and plain alphabetical order would move it ahead of them.
const std::vector<std::string> kGameEventSystems = {
    "AnyChallengeRemainingMovesEventSystem",
    "AnyChallengeRemainingMovesAndTimeEventSystem",
    "AnyChallengeRemainingTimeEventSystem",
    "ChallengeRewardClaimedEventSystem",
    "ChallengeRewardClaimedRemovedEventSystem",
    "ChallengeScoreEventSystem",
    "ChallengeStateEventSystem",
    "ChallengeStateRemovedEventSystem",
    "VandrelOccupationEventSystem",
    "VandrelAnyOccupationEventSystem",
    "AnyColorSelectedEventSystem",
    "AnyColorSelectedRemovedEventSystem",
    "AnyCompletedLevelsEventSystem",
    "CurrencyCollectedEventSystem",
    "AnyCurrentChallengeDifficultyEventSystem",
    "AnyCurrentLevelEventSystem",
    "AnyCurrentLevelRemovedEventSystem",
    "AnyDefaultGameUiBlockersEventSystem",
    "AnyGameUiBlockersEventSystem",
    "GenericPopupDataEventSystem",
    "AnyHardChallengeAvailableEventSystem",
    "HardChallengeScoreEventSystem",
    "IdleAdCostsEventSystem",
    "IdleAreaCurrencyGainEventSystem",
    "IdleAreaReadyToCollectEventSystem",
    "IdleAreaReadyToCollectRemovedEventSystem",
    "AnyIdleAreaReadyToCollectEventSystem",
    "AnyIdleAreaReadyToCollectRemovedEventSystem",
    "AnyIdleAreaSelectedEventSystem",
    "AnyIdleAreaSelectedRemovedEventSystem",
    "AnyIdleCameraTargetPositionEventSystem",
    "AnyIdleCameraTargetPositionRemovedEventSystem",
    "IdleCurrencyCostsEventSystem",
    "IdleCurrencyGainEventSystem",
    "AnyIdleExperienceEventSystem",
    "IdleIslandLoadedRemovedEventSystem",
    "IdleIslandUnlockedEventSystem",
    "IdleLastCollectedEventSystem",
    "AnyIdleLevelEventSystem",
    "IdleLevelCostsEventSystem",
    "IdleStructureAdsWatchedEventSystem",
    "IdleStructureConfigEventSystem",
    "IdleStructureLevelEventSystem",
    "IdleStructureLockedEventSystem",
    "IdleStructureLockedRemovedEventSystem",
    "IdleStructureMaxedEventSystem",
    "IdleStructureMaxedRemovedEventSystem",
    "IdleStructureMaxLevelEventSystem",
    "IdleStructureNextConfigEventSystem",
    "IdleStructureUnlockableEventSystem",
    "IdleStructureUnlockableRemovedEventSystem",
    "AnyIdleStructureUnlockableEventSystem",
    "AnyIdleStructureUnlockableRemovedEventSystem",
    "IdleStructureUpgradableEventSystem",
    "IdleStructureUpgradableRemovedEventSystem",
    "AnyIdleStructureUpgradableEventSystem",
    "AnyIdleStructureUpgradableRemovedEventSystem",
    "AnyIdleWorldEventSystem",
    "AnyIdleWorldRemovedEventSystem",
    "AnyLevelBoundsEventSystem",
    "AnyLevelCompleteEventSystem",
    "AnyLevelCompleteRemovedEventSystem",
    "AnyLevelFailedEventSystem",
    "AnyLevelFailedRemovedEventSystem",
    "AnyLevelHintEventSystem",
    "AnyLevelHintRemovedEventSystem",
    "AnyLevelTypeEventSystem",
    "AnyLifeEventSystem",
    "AnyLifeTimerEventSystem",
    "Position3EventSystem",
    "AnySkinCostEventSystem",
    "AnySkinProgressEventSystem",
    "SkinSeenEventSystem",
    "SkinSeenRemovedEventSystem",
    "AnySkinSelectedEventSystem",
    "AnySkinSelectorOpenEventSystem",
    "SkinUnlockableEventSystem",
    "SkinUnlockableRemovedEventSystem",
    "SkinUnlockedEventSystem",
    "SkinUnlockedRemovedEventSystem",
    "AnyStartFlyingParticlesEventSystem",
    "AnyStartLevelEventSystem",
    "AnyTargetFlyingParticlesEventSystem",
    "QorAnyCanPlayBonusLevelEventSystem",
    "QorAnyCanPlayBonusLevelRemovedEventSystem",
    "QorHintEventSystem",
    "QorHintRemovedEventSystem",
    "QorAnyLevelTypeEventSystem",
    "QorOccupationEventSystem",
    "QorAnyOccupationEventSystem",
    "QorAnyPlayerMovesEventSystem",
    "QorAnyRequiredCoverageForStarsEventSystem",
    "QorAnyRoundFinishedEventSystem",
    "QorAnyStarProgressEventSystem",
    "QorAnyTutorialDragEventSystem",
    "QorAnyTutorialDragRemovedEventSystem",
    "QorTutorialFoldEventSystem",
    "QorTutorialFoldRemovedEventSystem",
    "QorAnyWonEventSystem",
    "TopModalEventSystem",
    "TopModalRemovedEventSystem",
    "AnyUnseenThemesEventSystem",
    "AnyUnseenThemesRemovedEventSystem",
    "GameDestroyedEventSystem",
};
// The cleanup systems of each context, in run order.
const std::vector<std::string> kGameCleanup = {
    "RemoveIdleAreaCollectGameSystem",         "DestroyStartFlyingParticlesGameSystem",
    "DestroyIdleOpenWorldGameSystem",          "DestroyIdleGainExperienceGameSystem",
    "RemoveIdleStructureUpgradeGameSystem",    "RemoveSkinInitializingGameSystem",
    "RemoveChallengeUnlockGameSystem",         "DestroyDestroyedGameSystem",
    "RemoveIdleBuyStructureUpgradeGameSystem", "DestroyIdleCloseWorldGameSystem",
    "RemoveIdleStructureCollectGameSystem"};
// Cleanup tables follow no alphabetical order, and the system for destroyed entities isn't kept
// for last: here it is third of six, in the game table eighth of eleven.
const std::vector<std::string> kAppCleanup = {"DestroyNotificationClickedAppSystem",
                                              "DestroyTapticSelectionFeedbackAppSystem",
                                              "DestroyDestroyedAppSystem",
                                              "DestroyNotificationReceivedAppSystem",
                                              "DestroyTapticNotificationFeedbackAppSystem",
                                              "DestroyTapticImpactFeedbackAppSystem"};
// Here the system for destroyed entities runs first, before the start-round entities are handled.
const std::vector<std::string> kGameStateCleanup = {"DestroyDestroyedGameStateSystem",
                                                    "DestroyStartRoundGameStateSystem"};
// The repeated InputInput belongs to the name and is compared letter by letter, so it must not be
// shortened.
const std::vector<std::string> kInputCleanup = {"DestroyQorAdsNotAvailableInputInputSystem",
                                                "DestroyInitializeLevelProviderInputSystem",
                                                "DestroyDestroyedInputSystem"};
// DownBeat and UpBeat come ahead of the destroyed entities, OffBeat and OnBeat after them; the
// doubled AudioAudio is part of the name.
const std::vector<std::string> kAudioCleanup = {"DestroyDownBeatAudioSystem",   "DestroyUpBeatAudioSystem",
                                                "DestroyDestroyedAudioSystem",  "DestroyOffBeatAudioSystem",
                                                "DestroyOnBeatAudioSystem",     "DestroyAudioAudioSystem",
                                                "DestroyBeatPatternAudioSystem"};
const std::vector<std::string> kConfigCleanup = {"DestroyDestroyedConfigSystem"};

// Turns a published order array into the same type as the expected tables, so that gtest can
// compare them and print both sides on a mismatch.
template <class Array>
std::vector<std::string> Names(const Array& order) {
    // Passes the two iterators to the vector's range constructor, which makes one std::string from
    // each element and keeps their order; an empty array gives an empty vector.
    return {order.begin(), order.end()};
}

// The names of the systems a built feature actually holds, in its execute (or cleanup) order.
template <class Feature>
std::vector<std::string> Built(Contexts& contexts, bool cleanupPhase) {
    // The feature lives only for this call, built on the contexts passed in, so callers get names
    // and never pointers to its systems.
    Feature feature(contexts);
    // Comes before either list is read, so that the names are taken from the feature after its
    // changes are committed.
    feature.CommitChanges();
    std::vector<std::string> out;
    // Only the list for the chosen phase is read. A system held in the other phase would not show
    // up, so event features are asked with false and cleanup features with true.
    if (cleanupPhase) {
        // Each name is copied into a string of its own, which stays valid once the feature and its
        // systems are destroyed at the end of this function.
        for (auto* s : feature.CleanupSystems()) out.emplace_back(s->SystemName());
    } else {
        for (auto* s : feature.ExecuteSystems()) out.emplace_back(s->SystemName());
    }
    return out;
}

// Adds nothing to the base fixture; it gives these tests their own suite name and fresh shared
// contexts before each one.
class OrderTablesTest : public test::ModelTest {};

TEST_F(OrderTablesTest, EventFeaturesRunTheirSystemsInTableOrder) {
    struct Row {
        const char* feature;
        std::vector<std::string> generated, built;
        // A reference suffices because the tables are constants at namespace scope and outlive
        // every row, while the other two vectors are temporaries that the row has to own.
        const std::vector<std::string>& expected;
    };
    // The initializers run in order, so the six features are built and destroyed one after another
    // on the same contexts before the first comparison is made.
    const Row rows[] = {
        {"App", Names(AppEventSystems::SystemOrder), Built<AppEventSystems>(contexts(), false), kAppEventSystems},
        {"Config", Names(ConfigEventSystems::SystemOrder), Built<ConfigEventSystems>(contexts(), false),
         kConfigEventSystems},
        {"Input", Names(InputEventSystems::SystemOrder), Built<InputEventSystems>(contexts(), false),
         kInputEventSystems},
        {"GameState", Names(GameStateEventSystems::SystemOrder), Built<GameStateEventSystems>(contexts(), false),
         kGameStateEventSystems},
        {"Audio", Names(AudioEventSystems::SystemOrder), Built<AudioEventSystems>(contexts(), false),
         kAudioEventSystems},
        {"Game", Names(GameEventSystems::SystemOrder), Built<GameEventSystems>(contexts(), false), kGameEventSystems},
    };
    std::size_t total = 0;
    for (const auto& r : rows) {
        // Adds the feature's name to any failure in this pass, as the two checks below are the
        // same lines for every row.
        SCOPED_TRACE(r.feature);
        // Both checks are EXPECT, so one wrong feature doesn't hide the results of the others. If
        // this one passes and the next fails, the array is as expected but the feature was put
        // together differently.
        EXPECT_EQ(r.generated, r.expected);
        EXPECT_EQ(r.built, r.expected);
        // Sums what was built and not what was expected, so the total speaks for the real
        // features.
        total += r.built.size();
    }
    // 20 app, 2 config, 1 input, 9 game state, 8 audio and 104 game systems make 144. A system
    // added to or dropped from a feature changes this number along with its table.
    EXPECT_EQ(total, 144u);
}

TEST_F(OrderTablesTest, CleanupFeaturesRunTheirSystemsInTableOrder) {
    struct Row {
        const char* feature;
        std::vector<std::string> generated, built;
        const std::vector<std::string>& expected;
    };
    // Passing true makes Built read the cleanup list of each feature; the order of the rows
    // themselves has no effect on the result.
    const Row rows[] = {
        {"App", Names(AppCleanupSystems::SystemOrder), Built<AppCleanupSystems>(contexts(), true), kAppCleanup},
        {"Config", Names(ConfigCleanupSystems::SystemOrder), Built<ConfigCleanupSystems>(contexts(), true),
         kConfigCleanup},
        {"Input", Names(InputCleanupSystems::SystemOrder), Built<InputCleanupSystems>(contexts(), true), kInputCleanup},
        {"Game", Names(GameCleanupSystems::SystemOrder), Built<GameCleanupSystems>(contexts(), true), kGameCleanup},
        {"GameState", Names(GameStateCleanupSystems::SystemOrder), Built<GameStateCleanupSystems>(contexts(), true),
         kGameStateCleanup},
        {"Audio", Names(AudioCleanupSystems::SystemOrder), Built<AudioCleanupSystems>(contexts(), true), kAudioCleanup},
    };
    // No grand total is kept here, so the length of each list is checked only by comparing it with
    // its own table.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.feature);
        EXPECT_EQ(r.generated, r.expected);
        EXPECT_EQ(r.built, r.expected);
    }
}

}  // namespace
}  // namespace corvane
