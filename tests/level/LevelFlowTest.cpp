/*
 * Runs the level feature frame by frame and checks its effects in three places: the boards
 * requested from the provider, the values written to the user data store, and the events caught by
 * the proxy. A test pushes input through LevelService or by setting components on Game(), lets
 * Frame() run the systems, then reads the results. Some effects, such as start reports and stored
 * values, arrive a frame after their cause, so the number of Frame() calls is part of the
 * expectation. Restart() ends a run but keeps the store, which is how resuming is tested.
 */
#include "LevelFixture.hpp"
#include "app/CorvaneService.hpp"
#include "app/gameswitcher/GameSwitcherService.hpp"
#include "level/GameSwitcherStartLevelParameter.hpp"
#include "level/LevelFeature.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/standins/AdService.hpp"
#include "services/ltv/LtvService.hpp"

namespace corvane::leveltest {
namespace {

using Names = std::vector<std::string>;

// The order is part of the check, because the tests read values by position: At(2) is "reused",
// At(4) "previous_result", At(6) "version".
const Names kStartParameters = {"level_id",        "level",       "reused",  "level_start_ts",
                                "previous_result", "progression", "version", "event_index"};
// "level" is listed twice, at 0 and 2, so a value has to be found by its index and not by its
// name. At(5) is "hint", At(8) "result" and At(12) "version".
const Names kEndParameters = {"level",      "level_id",    "level",          "reused",     "duration",
                              "hint",       "progression", "level_start_ts", "result",     "meta_data1",
                              "meta_data2", "meta_data3",  "version",        "event_index"};

class LevelFlow : public LevelTest {
protected:
    // After this one frame the first board exists and its start is counted, but its level_start
    // event is not out yet. Seed stores, session flags and switch parameters before calling it,
    // since that frame already uses them.
    void Start() {
        StartFeature<LevelFeature>();
        Frame();
    }
    // Reads the store and not the live component, so a check through it also proves that the value
    // was persisted.
    int StoredInt(const std::string& key) { return userData->GetInt(key); }
    std::string Text(const sdk::Parameter& p) { return p.StringValue(); }
};

TEST_F(LevelFlow, FirstInstallPlaysLosesRetriesAndWins) {
    // Has to be set before Start(): the first frame already counts a level start, and the
    // first-session counter is expected to include it.
    CorvaneService::Instance().IsFirstSession(true);
    Start();
    EXPECT_EQ(game.provider.initializes, 1);
    EXPECT_EQ(game.provider.created, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(Game().levelCompletePopupDelay().Value, 1.25f);
    EXPECT_EQ(StoredInt("Qor.Level.TotalLevels"), 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelStart"), 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelStartsFirstSession"), 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelRetries"), 0);
    EXPECT_EQ(proxy->LastProperty("total_levels"), "1");
    EXPECT_TRUE(proxy->Named("level_start").empty());  // goes out one frame after the level was built

    Frame();
    auto starts = proxy->Named("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Names(), kStartParameters);
    // Reports number levels from one while the provider counts from zero, so board 0 goes out as
    // 1.
    EXPECT_EQ(starts[0].At(0).LongValue(), 1);
    EXPECT_EQ(starts[0].At(1).LongValue(), 1);
    EXPECT_EQ(Text(starts[0].At(2)), "False");
    EXPECT_EQ(starts[0].At(3).LongValue(), 1'700'000'000);
    EXPECT_EQ(Text(starts[0].At(4)), "app_start");
    EXPECT_EQ(Text(starts[0].At(5)), "Normal");
    EXPECT_EQ(starts[0].At(6).LongValue(), 2);

    // A loss: one more fail, stored before the report.
    Game().isLevelFailed(true);
    Frame();
    Frame();  // the record is stored by the next frame's persistence step
    EXPECT_EQ(Game().currentLevelMetaData().Data->Fails, 1);
    EXPECT_NE(userData->GetString("Qor.Level.Normal.MetaData").find(R"("Fails":1)"), std::string::npos);
    EXPECT_EQ(game.provider.failed, (std::vector<int>{0}));
    auto ends = proxy->Named("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].Names(), kEndParameters);
    EXPECT_EQ(Text(ends[0].At(8)), "fail");
    EXPECT_EQ(Text(ends[0].At(5)), "False");
    EXPECT_EQ(ends[0].At(9).LongValue(), 0);
    EXPECT_EQ(ends[0].At(12).LongValue(), 3);

    // The retry counts (the record shows the loss) and reports the previous result.
    LevelService::StartCurrentLevel();
    Frame();
    Frame();
    EXPECT_EQ(StoredInt("Qor.TotalLevelRetries"), 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelStart"), 2);
    starts = proxy->Named("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(Text(starts[1].At(4)), "fail");

    // A win, then continue to the next level, which is no retry.
    Game().isLevelComplete(true);
    Frame();
    EXPECT_EQ(game.provider.completed, (std::vector<int>{0}));
    EXPECT_EQ(StoredInt("Qor.TotalLevelCompletes"), 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelCompletesFirstSession"), 1);
    ends = proxy->Named("level_end");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(Text(ends[1].At(8)), "complete");
    LevelService::SetStarsForLevel(0, 3);
    LevelService::StartNextLevel();
    Frame();
    Frame();
    EXPECT_EQ(game.provider.created.back(), 1);
    // Stored progress stays zero-based: after winning level 0 both values are 1, while the
    // highest_level property sent out below is "2".
    EXPECT_EQ(StoredInt("Qor.CompletedLevels"), 1);
    EXPECT_EQ(StoredInt("Qor.HighestLevel"), 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelRetries"), 1);
    EXPECT_EQ(proxy->LastProperty("highest_level"), "2");

    // Three starts: the first one, the retry and the next level. The fallback of -1 differs from
    // both expected numbers, so a value that was not recorded fails the check.
    EXPECT_EQ(LtvService::Instance().RetrieveValue<int32_t>(LtvParam::LevelStarts, -1), 3);
    EXPECT_EQ(LtvService::Instance().RetrieveValue<int32_t>(LtvParam::MaxLevel, -1), 1);
}

// The parameter counts levels from one: 5 opens board 4, and both completed and highest level
// become 4. It has to be waiting in the switcher before Start(), because the first frame chooses
// the level.
TEST_F(LevelFlow, GameSwitchParameterOpensItsLevel) {
    auto& switcher = GameSwitcherService::SetInstance(std::make_unique<GameSwitcherService>(C()));
    switcher.SwitchGame("Qor", {std::make_shared<GameSwitcherStartLevelParameter>(5)});
    Start();
    EXPECT_EQ(game.provider.created, (std::vector<int>{4}));
    EXPECT_EQ(LevelService::CompletedLevels(), 4);
    EXPECT_EQ(LevelService::HighestLevel(), 4);
}

TEST_F(LevelFlow, AStartBeyondTheAuthoredLevelsKeepsTheFrontierAtTheLastOne) {
    // Level 81 of 50: a repeat. HighestLevel is LevelCount until the level starts, then the last level.
    auto& switcher = GameSwitcherService::SetInstance(std::make_unique<GameSwitcherService>(C()));
    switcher.SwitchGame("Qor", {std::make_shared<GameSwitcherStartLevelParameter>(81)});
    Start();
    ASSERT_EQ(game.provider.created.size(), 1u);
    // Only the range is checked, since which authored board serves as the repeat is not part of
    // this test. The completed count still follows the request, 81 - 1 = 80.
    EXPECT_LT(game.provider.created[0], 50);
    EXPECT_EQ(LevelService::CompletedLevels(), 80);
    EXPECT_EQ(LevelService::HighestLevel(), 49);
    EXPECT_TRUE(LevelService::IsAtLevelCap());
    // The capped frontier reaches the store one frame after it is set on the component.
    Frame();
    EXPECT_EQ(StoredInt("Qor.HighestLevel"), 49);

    // A stored frontier beyond the levels (an older run) is brought back to the cap at the next start.
    Game().ReplaceHighestLevel(70);
    LevelService::StartLevel(60);
    Frame();
    EXPECT_EQ(LevelService::HighestLevel(), 49);
    // Only the frontier is capped. The completed count takes the requested 60 as it is, and so can
    // run past the last authored level.
    EXPECT_EQ(LevelService::CompletedLevels(), 60);
}

TEST_F(LevelFlow, TwoRequestsInOneFrameStartTheLatestOnce) {
    Start();
    Frame();  // the first level's start report
    // A request only takes effect in the next frame, so the second one replaces the first before
    // any board is built. Level 4 must leave no trace in the boards, counters or events.
    LevelService::StartLevel(4);
    LevelService::StartLevel(7);
    // Cleared before the frame that handles the requests, so that the single level_start counted
    // below belongs to level 7 and not to the opening level.
    proxy->events.clear();
    Frame();
    Frame();
    EXPECT_EQ(game.provider.created, (std::vector<int>{0, 7}));
    EXPECT_EQ(StoredInt("Qor.TotalLevelStart"), 2);
    EXPECT_EQ(StoredInt("Qor.Level.TotalLevels"), 2);
    EXPECT_EQ(proxy->Named("level_start").size(), 1u);
    // The request has to be used up along with the start; a component left on some entity would
    // still be there for later frames.
    for (GameEntity* e : Game().GetEntities()) EXPECT_FALSE(e->hasStartLevel());
}

// The flag for the first session is not set here, so the total rises while the first-session
// counter stays at zero.
TEST_F(LevelFlow, LaterSessionDoesNotCountFirstSessionStarts) {
    Start();
    EXPECT_EQ(StoredInt("Qor.TotalLevelStart"), 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelStartsFirstSession"), 0);
}

TEST_F(LevelFlow, ANewRunOverTheSameStoreResumesTheLevel) {
    Start();
    LevelService::StartLevel(3);
    Frame();
    Game().ReplaceLevelEndResult("complete");
    Restart();
    Start();
    // The list holds only the new run's board: levels 0 and 3 from before Restart() are gone from
    // it. The stored total is not reset and reaches 3, for levels 0, 3 and 3 again.
    EXPECT_EQ(game.provider.created, (std::vector<int>{3}));
    EXPECT_EQ(LevelService::CompletedLevels(), 3);
    EXPECT_EQ(LevelService::HighestLevel(), 3);
    EXPECT_EQ(StoredInt("Qor.Level.TotalLevels"), 3);
}

// Winning stores the progress at once, without waiting for StartNextLevel(). Progress moves only
// if the record's level matches the completed count and the win was no bonus: 10 against 10 gives
// 11, record 4 against 10 leaves 10. At the cap the completed count goes from 63 to 64 while the
// highest level stays 49.
TEST_F(LevelFlow, LeavingOnTheCompletePopupKeepsWhatContinuingWouldGive) {
    struct Case {
        const char* what;
        int highest, completed, recordLevel;
        bool bonus;
        int storedCompleted, storedHighest, next;
    };
    const Case cases[] = {
        {"won level 10", 10, 10, 10, false, 11, 11, 11},
        {"won a repeat at the cap", 49, 63, 63, false, 64, 49, 64},
        {"won an older level", 10, 10, 4, false, 10, 10, 10},
        {"won a bonus level", 10, 10, 10, true, 10, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Start();
        Game().ReplaceHighestLevel(c.highest);
        Game().ReplaceCompletedLevels(c.completed);
        Game().ReplaceCurrentLevelMetaData(c.recordLevel, "Normal", std::make_shared<LevelMetaData>());
        Game().isQorFlagJustCompletedBonusLevel(c.bonus);
        Game().isLevelComplete(true);
        Frame();
        // Ending the run here, with no call to StartNextLevel(), plays the part of leaving on the
        // popup. The stored values are checked before the new run starts, so it cannot have
        // corrected them.
        Restart();
        EXPECT_EQ(StoredInt("Qor.CompletedLevels"), c.storedCompleted);
        EXPECT_EQ(StoredInt("Qor.HighestLevel"), c.storedHighest);
        Start();
        EXPECT_EQ(game.provider.created.size(), 1u);
        // At the cap the highest level no longer moves, so the level to play next shows only in
        // the completed count (64). Below it the highest level tells (11 or 10).
        EXPECT_EQ(
            LevelService::CompletedLevels() >= 49 ? LevelService::CompletedLevels() : LevelService::HighestLevel(),
            c.next);
    }
}

TEST_F(LevelFlow, LegacyPreferenceIsMovedBeforeTheFirstLevel) {
    prefs->SetInt("Game.CompletedLevels", 7);
    prefs->Save();
    // Start() is not used because the old value has to be moved before any frame runs. If it came
    // later, the first level would be chosen from empty progress and not from 7.
    StartFeature<LevelFeature>();
    EXPECT_EQ(Game().currentLevel().Value, 7);
    EXPECT_FALSE(prefs->HasKey("Game.CompletedLevels"));
    EXPECT_EQ(userData->GetInt("Qor.CompletedLevels"), 7);
}

// The play time is saved when the number of whole three-second spans turns from even to odd or
// back: 2.9 has 0, 3.1 has 1, 5.9 still 1, 6.1 has 2. This avoids a write in each frame.
TEST_F(LevelFlow, PlayTimeIsStoredOnEveryThreeSecondParityChange) {
    Start();
    auto storedDuration = [&] {
        LevelMetaDataRecord record;
        std::string error;
        EXPECT_TRUE(UserDataJson::TryRead(userData->GetString("Qor.Level.Normal.MetaData"), record, error));
        return record.Data.Duration;
    };
    Game().currentLevelMetaData().Data->Duration = 2.9f;
    Frame(0.2);  // 2.9 -> 3.1: saved (stored the next frame)
    // A frame of zero length runs the persistence step without adding play time, so the stored
    // value can be compared with 3.1.
    Frame(0.0);
    EXPECT_NEAR(storedDuration(), 3.1f, 1e-4);
    for (int i = 0; i < 14; ++i) Frame(0.2);  // up to 5.9: no save
    EXPECT_NEAR(storedDuration(), 3.1f, 1e-4);
    Frame(0.2);  // 6.1: saved again
    Frame(0.0);
    EXPECT_NEAR(storedDuration(), 6.1f, 1e-3);

    C().gameState->isPause(true);
    // Five seconds would cross a save mark, but while paused the timer must not add them.
    Frame(5.0);
    EXPECT_NEAR(Game().currentLevelMetaData().Data->Duration, 6.1f, 1e-3);
}

TEST_F(LevelFlow, APlayRecordReplacedWithoutChangeIsNotStoredAgain) {
    Start();
    Frame();
    const std::string key = "Qor.Level.Normal.MetaData";
    // Sets the component again with the same level, type and shared data, which makes the
    // persistence step look at it. The zero-length frame keeps the play time, and so the record's
    // content, unchanged.
    const auto replace = [this] {
        const auto& record = Game().currentLevelMetaData();
        Game().ReplaceCurrentLevelMetaData(record.Level, record.Type, record.Data);
        Frame(0.0);
    };
    replace();
    // Taken after one replace has brought the store up to date. From here an unchanged revision
    // proves that nothing was written, which comparing the text could not show.
    const std::uint64_t written = userData->Revision();
    replace();  // the same record: the store is not touched
    EXPECT_EQ(userData->Revision(), written);
    // Changes the shared data in place. The component itself is not replaced by this, so the store
    // learns of it only through the replace() below.
    Game().currentLevelMetaData().Data->Retries = 4;
    replace();
    EXPECT_NE(userData->GetString(key).find(R"("Retries":4)"), std::string::npos);
    // Written over from outside, the record is stored again even when it did not change.
    userData->SetString(key, "{}", true);
    replace();
    EXPECT_NE(userData->GetString(key).find(R"("Retries":4)"), std::string::npos);
}

// Levels 0 and 1 block ads and level 2 frees them. The block depends on the current level and not
// on the best one reached, so going back to 0 blocks again.
TEST_F(LevelFlow, AdsStayBlockedBelowTheMinimumLevel) {
    Start();
    EXPECT_TRUE(AdService::Instance().IsBlocked());
    LevelService::StartLevel(1);
    Frame();
    EXPECT_TRUE(AdService::Instance().IsBlocked());
    LevelService::StartLevel(2);
    Frame();
    EXPECT_FALSE(AdService::Instance().IsBlocked());
    LevelService::StartLevel(0);
    Frame();
    EXPECT_TRUE(AdService::Instance().IsBlocked());
    // The last level left ads blocked, so this shows that tearing down the feature lifts the
    // block. AdService is reached through a shared instance and would otherwise stay blocked for
    // whatever uses it next.
    feature->TearDown();
    EXPECT_FALSE(AdService::Instance().IsBlocked());
    feature.reset();
}

TEST_F(LevelFlow, AllLevelsCompleteAtTheCapAndAtTheEndOfEachCycle) {
    // 50 levels, 15 removed: R 35; repeats report at 84, 119, 154.
    struct Case {
        int completed;
        bool sent;
    };
    // The first report comes at the last authored level, 49. A repeat cycle has 50 - 15 = 35
    // levels, so the next come at 49 + 35 = 84, then 119 and 154. The neighbours 50, 83 and 85
    // catch a count that is off by one.
    const Case cases[] = {{49, true}, {50, false}, {83, false}, {84, true}, {85, false}, {119, true}, {154, true}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        LevelService::StartLevel(c.completed);
        Frame();
        proxy->events.clear();
        Game().isLevelComplete(true);
        Frame();
        const auto all = proxy->Named("level_all_complete");
        ASSERT_EQ(all.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(all[0].Names(), (Names{"level", "completed_levels", "total_levels", "version", "event_index"}));
            // The two numbers differ in kind: "level" is the board on screen, counted from one,
            // while "completed_levels" is the raw count, which goes on growing through the
            // repeats.
            EXPECT_EQ(all[0].At(0).LongValue(), LevelService::CurrentLevel() + 1);
            EXPECT_EQ(all[0].At(1).LongValue(), c.completed);
            EXPECT_EQ(all[0].At(2).LongValue(), 50);
        }
    }
}

TEST_F(LevelFlow, ChallengeBoardsAreNeitherReportedNorStoredAsNormalLevels) {
    Start();
    const std::string stored = userData->GetString("Qor.Level.Normal.MetaData");
    Game().ReplaceLevelType("Challenge");
    LevelService::InitializeChallengeMetaData(4);
    // The board is set directly and not through StartLevel(), which would run the normal start and
    // move the progress this test expects to stay at 0.
    Game().ReplaceCurrentLevel(4);
    Frame();
    proxy->events.clear();
    Game().isLevelFailed(true);
    Frame();
    Game().isLevelFailed(false);
    Game().isLevelComplete(true);
    Frame();
    EXPECT_TRUE(proxy->Named("level_end").empty());
    EXPECT_TRUE(proxy->Named("level_all_complete").empty());
    EXPECT_EQ(userData->GetString("Qor.Level.Normal.MetaData"), stored);
    EXPECT_EQ(LevelService::HighestLevel(), 0);
    // The provider still hears of the win: only reporting, storing and progress are skipped for
    // this type.
    EXPECT_EQ(game.provider.completed, (std::vector<int>{4}));
}

TEST_F(LevelFlow, BonusLevelKeepsItsRecordInMemoryOnly) {
    Start();
    Game().isLevelFailed(true);
    Frame();
    Frame();
    const std::string stored = userData->GetString("Qor.Level.Normal.MetaData");
    ASSERT_NE(stored.find(R"("Fails":1)"), std::string::npos);

    Game().ReplaceQorLevelType("Bonus");
    Game().ReplaceStartLevel(0);  // bonus 0: the same number as the normal level
    Frame();
    Game().isLevelFailed(true);
    Frame();
    // Takes the bonus record's play time past three seconds, where a normal record would be saved.
    // The stored text must stay the same even so.
    Frame(4.0);
    EXPECT_EQ(Game().currentLevelMetaData().Data->Fails, 1);  // the bonus record's own fail
    EXPECT_EQ(userData->GetString("Qor.Level.Normal.MetaData"), stored);
    // The general level type still says "Normal" during a bonus level; only the Qor level type
    // differs. Code that must leave out bonus levels cannot rely on levelType() alone.
    EXPECT_EQ(Game().levelType().Value, "Normal");

    // Back on the normal level, its stored record continues.
    Game().ReplaceQorLevelType("Normal");
    LevelService::StartCurrentLevel();
    Frame();
    EXPECT_EQ(Game().currentLevelMetaData().Level, 0);
    EXPECT_EQ(Game().currentLevelMetaData().Data->Fails, 1);
    EXPECT_EQ(StoredInt("Qor.TotalLevelRetries"), 1);  // the bonus start (a fresh record) counts no retry
}

TEST_F(LevelFlow, CloudReloadLoadsEveryMemberAgain) {
    // Straight after the first frame: the highest level set by that frame's level start is still waiting
    // for its store, which must not reach the reloaded save.
    Start();
    userData->SetInt("Qor.CompletedLevels", 9, true);
    userData->SetInt("Qor.HighestLevel", 9, true);
    userData->SetInt("Qor.TotalLevelStart", 40, true);
    userData->SetInt("Game.Level.Hint", 9, true);
    // The values above went straight into the store, behind the components' backs. This flag makes
    // the loading systems read them again, replacing what the running session holds.
    C().app->isCloudSaveLoaded(true);
    Frame();
    EXPECT_EQ(LevelService::CompletedLevels(), 9);
    EXPECT_EQ(LevelService::HighestLevel(), 9);
    EXPECT_EQ(C().gameState->totalLevelStarts().Value, 40);
    EXPECT_EQ(Game().levelHint().Value, 9);
    EXPECT_EQ(game.provider.created.size(), 1u);  // nothing restarts the level on the board
    // A store step left waiting from before the reload would run by now and put the old progress
    // back over the 9, so the stored values are checked once more.
    Frame();
    EXPECT_EQ(StoredInt("Qor.CompletedLevels"), 9);
    EXPECT_EQ(StoredInt("Qor.HighestLevel"), 9);
    EXPECT_EQ(StoredInt("Qor.TotalLevelStart"), 40);
    EXPECT_EQ(StoredInt("Game.Level.Hint"), 9);
}

TEST_F(LevelFlow, BoughtHintIsStoredUntilProgressMovesOn) {
    Start();
    // Zero is a valid hint value, so the test also asks HasKey: the number alone might not tell a
    // stored 0 from a missing entry.
    Game().ReplaceLevelHint(0);
    Frame();
    EXPECT_EQ(StoredInt("Game.Level.Hint"), 0);
    EXPECT_TRUE(userData->HasKey("Game.Level.Hint"));
    // Starting the same level again is no progress, so the bought hint stays. Starting level 1
    // below removes it, and the extra frame there lets the key leave the store too.
    LevelService::StartLevel(0);
    Frame();
    EXPECT_TRUE(Game().hasLevelHint());
    LevelService::StartLevel(1);
    Frame();
    Frame();
    EXPECT_FALSE(Game().hasLevelHint());
    EXPECT_FALSE(userData->HasKey("Game.Level.Hint"));
}

}  // namespace
}  // namespace corvane::leveltest
