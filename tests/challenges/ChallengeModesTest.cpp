// The Time and MovesAndTime modes (kept for games that add them), the moves-out rule over the player's own
// moves that no feature adds, and the timer views.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeScreenWorld.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "puzzle/GameFeatures.hpp"
#include "puzzle/challenges/ChallengeFeature.hpp"
#include "puzzle/challenges/ChallengeMovesAndTimeFeature.hpp"
#include "puzzle/challenges/ChallengeTimeFeature.hpp"
#include "puzzle/challenges/ChallengeTimerView.hpp"
#include "puzzle/challenges/FailSystem.hpp"
#include "services/time/TimeService.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::challenge_test {
namespace {

// A clock that stands still except for its frame time. A quarter is exact in binary floating
// point, so repeated subtraction from a value like 1.0 gathers no rounding error.
class QuarterSecondClock : public ITimeProvider {
public:
    engine::DateTime Now() const override {
        return engine::DateTime(2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Local);
    }
    engine::DateTime UtcNow() const override {
        return engine::DateTime(2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc);
    }
    float DeltaTime() const override { return 0.25f; }
    float TimeScale() const override { return 1.0f; }
    // Ignored, so the scale stays 1 and a frame is worth a quarter of a second whatever the game
    // asks for.
    void SetTimeScale(float) override {}
};

// The challenge feature with both extra modes after it.
class ModesUnderTest : public Feature {
    ECS_SYSTEM_NAME("ModesUnderTest")

public:
    // All the modes run side by side in one tree, which lets a test see that a mode leaves runs of
    // another type alone.
    explicit ModesUnderTest(Contexts& contexts) {
        Add(std::make_shared<ChallengeFeature>(contexts));
        Add(std::make_shared<ChallengeTimeFeature>(contexts));
        Add(std::make_shared<ChallengeMovesAndTimeFeature>(contexts));
    }
};

// Frames of a quarter of a second for the countdown (the time service's clock).
class ChallengeModes : public ChallengeScreenWorld {
protected:
    // The quarter-second clock is installed before StartScreens receives the features, so no frame
    // of theirs runs on another clock.
    void SetUp() override {
        ChallengeScreenWorld::SetUp();
        TimeService::SetInstance(std::make_shared<TimeService>(std::make_shared<QuarterSecondClock>()));
        StartScreens(3, std::make_shared<ModesUnderTest>(Contexts::sharedInstance()));
    }
    static void Frame() { Frames(1); }
    // Starts a run the way the game does, through an entity with a start request. The challenge is
    // set to Unlocked first, and one frame lets the systems take up the request, so the run's
    // state can be read on return.
    void Play(int number) {
        Challenge(number)->ReplaceChallengeState(ChallengeState::Unlocked);
        Game().CreateEntity()->AddStartChallenge(number);
        Frame();
    }
};

TEST_F(ChallengeModes, ATimeChallengeCountsDownAndFailsWhenNothingWouldBeLeft) {
    Challenge(0)->ReplaceChallengeType("Time");
    Challenge(0)->AddChallengeTime(1.0f);
    Play(0);
    ASSERT_TRUE(Game().hasChallengeRemainingTime());
    EXPECT_TRUE(Game().isChallengeTimerView());
    EXPECT_FALSE(Game().hasChallengeRemainingMoves()) << "the Moves mode is not this run's";
    // Read back instead of assumed to be 1.0, because the frame inside Play may already have taken
    // a tick.
    const float start = Game().challengeRemainingTime().Value;
    Frame();
    EXPECT_FLOAT_EQ(Game().challengeRemainingTime().Value, start - 0.25f);
    // While paused the clock stands.
    Contexts::sharedInstance().gameState->isPause(true);
    Frame();
    EXPECT_FLOAT_EQ(Game().challengeRemainingTime().Value, start - 0.25f);
    Contexts::sharedInstance().gameState->isPause(false);
    while (!Game().isLevelFailed() && Game().challengeRemainingTime().Value > 0.3f) Frame();
    // Counting from 1.0 in quarters, the loop above stops at 0.25, the first value not above 0.3.
    // That is the last moment at which the level is still undecided.
    EXPECT_FALSE(Game().isLevelFailed());
    const float last = Game().challengeRemainingTime().Value;
    // Another tick would leave 0.25 - 0.25 = 0, so this frame fails the level and does not write
    // the new time.
    Frame();
    EXPECT_TRUE(Game().isLevelFailed());
    EXPECT_FLOAT_EQ(Game().challengeRemainingTime().Value, last) << "the time left stays as it was";

    // Another level ends the run and its timer view.
    Challenge(1)->ReplaceChallengeState(ChallengeState::Unlocked);
    // The failed flag is cleared by hand so the earlier result does not carry over into the next
    // run. Challenge 1 was never given the Time type, so no countdown may remain after it starts.
    Game().isLevelFailed(false);
    Play(1);
    EXPECT_FALSE(Game().hasChallengeRemainingTime());
    EXPECT_FALSE(Game().isChallengeTimerView());
}

TEST_F(ChallengeModes, ATimeChallengeKeepsItsBestWholeSecondsLeft) {
    Challenge(0)->ReplaceChallengeType("Time");
    Challenge(0)->AddChallengeTime(30.0f);
    struct Case {
        float left;
        int score;
    };
    // The rounds share one challenge, so their order matters: 12.9 is cut to 12, 11.5 gives 11 and
    // does not replace it, and 20.2 gives 20 and does.
    for (const Case c : {Case{12.9f, 12}, Case{11.5f, 12}, Case{20.2f, 20}}) {
        Play(0);
        // Written after Play, so the win sees exactly this value. One tick off 20.2 would leave
        // 19.95 and a score of 19, so the last round also shows that the winning frame takes no
        // time before it scores.
        Game().ReplaceChallengeRemainingTime(c.left);
        Game().isLevelComplete(true);
        Frame();
        EXPECT_EQ(Challenge(0)->challengeScore().Value, c.score) << c.left;
        // Lowered so that setting it in the next round is a change again.
        Game().isLevelComplete(false);
    }
}

TEST_F(ChallengeModes, AMovesAndTimeChallengeKeepsTheBestOfEachPart) {
    Challenge(0)->ReplaceChallengeType("MovesAndTime");
    Challenge(0)->AddChallengeMovesAndTime(6, 40.0f);
    Play(0);
    ASSERT_TRUE(Game().hasChallengeRemainingMovesAndTime());
    EXPECT_EQ(Game().challengeRemainingMovesAndTime().Moves, 6);
    EXPECT_TRUE(Game().isChallengeMovesAndTimeView());
    struct Case {
        int moves;
        float time;
        int bestMoves;
        int bestTime;
    };
    // Moves and time are compared separately, so the best pair may come from different wins. After
    // {1, 9.5} the record is 2 moves from the first round and 9 seconds from the second.
    for (const Case c : {Case{2, 7.9f, 2, 7}, Case{1, 9.5f, 2, 9}, Case{4, 3.0f, 4, 9}}) {
        Game().ReplaceChallengeRemainingMovesAndTime(c.moves, c.time);
        Game().isLevelComplete(true);
        Frame();
        ASSERT_TRUE(Challenge(0)->hasHardChallengeScore());
        EXPECT_EQ(Challenge(0)->hardChallengeScore().Moves, c.bestMoves);
        EXPECT_EQ(Challenge(0)->hardChallengeScore().Time, c.bestTime);
        Game().isLevelComplete(false);
        // This loop stays in one run and does not call Play, so it needs its own frame with the
        // flag down. Time lost in that frame does not matter, as the next round writes both
        // values.
        Frame();
    }
}

TEST(ChallengeTimerViewText, ShowsMinutesAndSecondsOfTwoDigits) {
    engine::StaticReset::RunAll();
    Contexts::ResetSharedInstance();
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Timer");
    // Puts the view component on the object, which the next line relies on.
    ChallengeTimerView::BuildPrefab(*object);
    auto& view = *object->GetComponent<ChallengeTimerView>();
    GameEntity& entity = *Contexts::sharedInstance().game->CreateEntity();
    // Fractions of a second are cut, not rounded: 75.9 becomes 75, which is 1 * 60 + 15 and reads
    // 01:15, while 0.4 reads 00:00.
    const std::pair<float, const char*> cases[] = {
        {75.9f, "01:15"}, {5.0f, "00:05"}, {0.4f, "00:00"}, {600.0f, "10:00"}};
    for (const auto& [seconds, text] : cases) {
        // The handler is called directly, so the text is checked without a running countdown.
        view.OnAnyChallengeRemainingTime(entity, seconds);
        EXPECT_EQ(view.RemainingTimeLabel.Get(*object)->Text(), text) << seconds;
    }
    engine::Object::DestroyImmediate(object);
    engine::StaticReset::RunAll();
    Contexts::ResetSharedInstance();
}

// Runs the rule as the only system and with no challenges. The fixture keeps its own pointer to it
// so tests can query its state and call its handlers.
class PlayerMovesOut : public ChallengeScreenWorld {
protected:
    void SetUp() override {
        ChallengeScreenWorld::SetUp();
        system = std::make_shared<FailSystem>(Contexts::sharedInstance());
        StartScreens(0, system);
    }
    // The systems are torn down while the contexts still stand, then both references are dropped
    // before the base class cleans up. The check covers a SetUp that ended before any systems
    // existed.
    void TearDown() override {
        if (systems) systems->TearDown();
        systems.reset();
        system.reset();
        ChallengeScreenWorld::TearDown();
    }
    static void Frame() { Frames(1); }
    std::shared_ptr<FailSystem> system;
};

TEST_F(PlayerMovesOut, FailsASecondAfterTheLastMoveOnceNothingRecolours) {
    Game().ReplaceCurrentLevel(4);
    Game().ReplaceQorPlayerMoves(0);
    GameEntity* spreading = Game().CreateEntity();
    spreading->isVandrelSpreading(true);
    Frame();
    EXPECT_TRUE(system->running()) << "a level began";
    spreading->isVandrelSpreading(false);
    Frame();
    EXPECT_FALSE(system->running());
    // 0.9 and then 0.2 seconds bracket the one-second delay: nothing at 0.9, failed by 1.1.
    Run(0.9f);
    EXPECT_FALSE(Game().isLevelFailed());
    Run(0.2f);
    EXPECT_TRUE(Game().isLevelFailed());
}

TEST_F(PlayerMovesOut, AResultBeforeTheSecondIsKeptAndTheChallengeCounterIsNotItsBusiness) {
    Game().ReplaceCurrentLevel(1);
    Game().ReplaceQorPlayerMoves(0);
    Frame();
    Game().isLevelComplete(true);
    // Longer than the delay, so a pending failure would have shown by now.
    Run(1.5f);
    EXPECT_FALSE(Game().isLevelFailed()) << "a won level stays won";
    GameEntity& entity = *Game().CreateEntity();
    EXPECT_THROW(system->OnAnyChallengeRemainingMoves(entity, 0), std::logic_error);
}

TEST(GameSystemTree, NoFeatureAddsTheMovesOutRuleOverThePlayersMoves) {
    engine::StaticReset::RunAll();
    Contexts::ResetSharedInstance();
    auto features = std::make_shared<GameFeatures>(Contexts::sharedInstance());
    features->CommitChanges();
    std::vector<std::string> names;
    // A std::function because the lambda calls itself. Groups and the systems inside them both add
    // their names, so whole features can be counted as well as single systems.
    const std::function<void(const Systems&)> walk = [&](const Systems& systems) {
        for (const auto& system : systems.AllSystems()) {
            names.emplace_back(system->SystemName());
            if (const auto* nested = dynamic_cast<const Systems*>(system.get())) walk(*nested);
        }
    };
    walk(*features);
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("FailSystem")), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("ChallengeTimeFeature")), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("ChallengeMovesAndTimeFeature")), 0);
    // Guards the zero counts above: a walk that missed nested features would also find none of the
    // unwanted names, but it could not find this one.
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("ChallengeMovesFeature")), 1);
    engine::StaticReset::RunAll();
    Contexts::ResetSharedInstance();
}

}  // namespace
}  // namespace corvane::challenge_test
