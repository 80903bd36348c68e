/*
 * Runs score and level features frame by frame and looks at what they leave in the contexts, the
 * preferences and the tracking proxy. The round test follows a score from the start request to the
 * stored best score. The report tests follow a level start or end to the event that is sent, which
 * may be held back by UI blockers or missing consent; what counts then is whether a value is taken
 * at the call or at the sending.
 */
#include "LevelFixture.hpp"
#include "level/LevelFeature.hpp"
#include "level/LevelTrackingExtension.hpp"
#include "level/round/HighScoreSystem.hpp"
#include "level/round/HighScoreUserDataSystem.hpp"
#include "level/round/StartRoundSystem.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/types/ObjectSet.hpp"

namespace corvane::leveltest {
namespace {

class Rounds : public LevelTest {
protected:
    struct RoundFeature : Feature {
        explicit RoundFeature(Contexts& c) {
            Add(std::make_shared<HighScoreUserDataSystem>(c));
            Add(std::make_shared<StartRoundSystem>(c));
            Add(std::make_shared<HighScoreSystem>(c));
        }
    };
};

TEST_F(Rounds, FirstStartRoundResetsTheScoreAndTheBestScoreIsKept) {
    // Stored before the feature starts, because the start is what loads it into the game state.
    prefs->SetInt("Qor.HighScore", 30);
    StartFeature<RoundFeature>();
    EXPECT_EQ(C().gameState->highScore().Value, 30);

    // Any score but 0 would do here; it makes the reset visible.
    C().gameState->ReplaceScore(12);
    C().gameState->isStartRound(true);
    Frame();
    EXPECT_TRUE(C().gameState->isRoundStarted());
    EXPECT_EQ(C().gameState->score().Value, 0);
    EXPECT_FALSE(C().gameState->isStartRound());  // a one-frame request

    C().gameState->ReplaceScore(25);
    C().gameState->isStartRound(true);  // the round has started: changes nothing
    Frame();
    EXPECT_EQ(C().gameState->score().Value, 25);
    EXPECT_EQ(C().gameState->highScore().Value, 30);

    // A score equal to the best changes nothing; 31 is the first to beat it.
    C().gameState->ReplaceScore(30);
    Frame();
    EXPECT_EQ(C().gameState->highScore().Value, 30);
    C().gameState->ReplaceScore(31);
    Frame();
    Frame();
    EXPECT_EQ(C().gameState->highScore().Value, 31);
    EXPECT_EQ(prefs->GetInt("Qor.HighScore"), 31);
}

class StartReport : public LevelTest {};

TEST_F(StartReport, WaitsForTheBlockersAndSendsTheNewestLevelOnce) {
    auto blockers = std::make_shared<ObjectSet>();
    // The set holds addresses, so this int merely lends a unique one and has to outlive its use as
    // a blocker.
    int screen = 0;
    blockers->insert(&screen);
    Game().ReplaceGameUiBlockers(blockers);
    StartFeature<LevelFeature>();
    Frame();
    Frame();
    // Starting the feature has already asked for a level. With both starts held back, the single
    // event expected below must be the one for level 4.
    LevelService::StartLevel(4);
    Frame();
    Frame();
    EXPECT_TRUE(proxy->Named("level_start").empty());
    EXPECT_TRUE(Game().isTrackLevelStart());

    Game().ReplaceGameUiBlockers(std::make_shared<ObjectSet>());
    Frame();
    const auto starts = proxy->Named("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].At(0).LongValue(), 5);  // level_id: content index 4 + 1
    EXPECT_EQ(starts[0].At(1).LongValue(), 5);  // level: completed levels 4 + 1
    EXPECT_FALSE(Game().isTrackLevelStart());
}

TEST_F(StartReport, RepeatIsReportedWithItsContentIndexAndProgress) {
    StartFeature<LevelFeature>();
    Frame();
    LevelService::StartLevel(60);
    Frame();
    Frame();
    const auto starts = proxy->Named("level_start");
    // The first event belongs to the level started with the feature, the second to level 60.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].At(0).LongValue(), LevelService::CurrentLevel() + 1);
    EXPECT_LT(LevelService::CurrentLevel(), 50);
    // Progress is reported as 60 + 1, while the content index is that of the authored level being
    // repeated.
    EXPECT_EQ(starts[1].At(1).LongValue(), 61);
    EXPECT_EQ(starts[1].At(2).StringValue(), "True");
}

TEST_F(StartReport, LevelEndTakesContextValuesWhenTheActionRuns) {
    auto quiet = std::make_shared<Tracking>(nullptr, proxy);  // no consent yet: actions wait
    Tracking::Instance = quiet.get();
    Game().ReplaceLevelType("Normal");
    LevelMetaData data;
    data.Duration = 4.5f;
    data.Skipped = true;
    LevelTrackingExtension::TrackLevelComplete(*quiet, 2, 9, false, data);
    // Set after the call but before consent: 7 and 1234 can reach the event only if the waiting
    // action reads the context when it runs.
    Game().ReplaceLevelTrackingMetaData2(7);
    Game().ReplaceLevelStartTimestamp(engine::DateTime::FromUnixSeconds(1234));
    quiet->SetGdprConsent(true);
    const auto ends = proxy->Named("level_end");
    ASSERT_EQ(ends.size(), 1u);
    // Indices go out counted from one: level 2 as 3, progress 9 as 10.
    EXPECT_EQ(ends[0].At(0).LongValue(), 3);
    EXPECT_EQ(ends[0].At(1).LongValue(), 3);
    EXPECT_EQ(ends[0].At(2).LongValue(), 10);
    EXPECT_DOUBLE_EQ(ends[0].At(4).DoubleValue(), 4.5);
    EXPECT_EQ(ends[0].At(6).StringValue(), "Normal");
    EXPECT_EQ(ends[0].At(7).LongValue(), 1234);
    // The skipped flag in the data decides the result text, although the level was not won.
    EXPECT_EQ(ends[0].At(8).StringValue(), "skip");
    EXPECT_EQ(ends[0].At(10).LongValue(), 7);
    // Instance is a plain pointer to an object owned by this test, so the fixture's hub has to be
    // back before quiet is destroyed.
    Tracking::Instance = hub.get();
}

}  // namespace
}  // namespace corvane::leveltest
