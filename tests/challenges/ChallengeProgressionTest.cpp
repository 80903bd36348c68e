/*
 * Drives a challenge from unavailable through unlocking and starting to its failure or completion,
 * and checks the states, the wallet, the level provider's calls and the tracking events on the
 * way. Most tests change components or raise request flags on the entities, run a frame so that
 * the systems react, and then read the results back. StartProgression has to come first, because
 * it creates the challenge entities from the config as it stands at that moment. The feature's
 * member order, the tracking extension and the reward amount are checked directly, without playing
 * a run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "challenges/ChallengeWorld.hpp"
#include "level/LevelMetaData.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/challenges/ChallengeFeature.hpp"
#include "puzzle/challenges/ChallengeMovesFeature.hpp"
#include "puzzle/challenges/ChallengePopups.hpp"
#include "puzzle/challenges/ChallengeProgressionSystems.hpp"
#include "puzzle/challenges/ChallengeTrackingExtension.hpp"
#include "puzzle/challenges/ChallengeUserDataMigrationSystem.hpp"
#include "puzzle/challenges/ChallengeUserDataSystems.hpp"
#include "puzzle/challenges/InitializeChallengeSystem.hpp"

namespace corvane::challenge_test {
namespace {

// The challenge entities with their saves, then the progression and the Moves mode as the feature orders
// them (without the lives and the flood fill, which need a board).
std::shared_ptr<Feature> ProgressionSystems() {
    // The order matters: the entities have to exist before the migration and loading give them
    // their saved states, and the progression systems work on those states.
    Contexts& contexts = Contexts::sharedInstance();
    auto feature = std::make_shared<Feature>();
    feature->Add(std::make_shared<InitializeChallengeSystem>(contexts));
    feature->Add(std::make_shared<ChallengeUserDataMigrationSystem>(contexts));
    feature->Add(std::make_shared<ChallengeUserDataLoadedSystem>(contexts));
    feature->Add(std::make_shared<ChallengeStateUserDataSystem>(contexts));
    feature->Add(std::make_shared<ChallengeScoreUserDataSystem>(contexts));
    feature->Add(std::make_shared<ChallengeAvailableSystem>(contexts));
    feature->Add(std::make_shared<ChallengeUnlockSystem>(contexts));
    feature->Add(std::make_shared<StartChallengeSystem>(contexts));
    feature->Add(std::make_shared<ChallengeFailSystem>(contexts));
    feature->Add(std::make_shared<ChallengeCompleteSystem>(contexts));
    feature->Add(std::make_shared<GameUiChallengeBlockerSystem>(contexts));
    feature->Add(std::make_shared<ChallengeMovesFeature>(contexts));
    return feature;
}

class ChallengeProgress : public ChallengeWorld {
protected:
    void StartProgression(int count = 10) {
        // The blocker set is put in place before the systems start, since a running challenge adds
        // to it. An empty set means that nothing holds the default interface back.
        Game().ReplaceDefaultGameUiBlockers(std::make_shared<ObjectSet>());
        Start(ProgressionSystems(), count);
    }
    void CompleteLevels(int completed) {
        Game().ReplaceCompletedLevels(completed);
        Frame();
    }
    // Only raises the request; nothing starts until the caller runs a frame. That lets a test put
    // several requests into one frame.
    void RequestStart(int number) { Game().CreateEntity()->AddStartChallenge(number); }
    // A started challenge's end, as the level framework raises it.
    void End(bool won) {
        // Sets one result flag and leaves the other as it was, so a test that plays several runs
        // has to clear both in between.
        if (won)
            Game().isLevelComplete(true);
        else
            Game().isLevelFailed(true);
        Frame();
    }
    std::vector<std::string> LevelEnds() const {
        // Collects the result of each level_end event since the capture began, in order. Nothing
        // is cleared, so the expected lists grow with every run of a test.
        std::vector<std::string> results;
        for (const auto& e : Events("level_end"))
            for (const auto& p : e.parameters)
                if (p.Name() == "result") results.push_back(p.StringValue());
        return results;
    }
};

TEST_F(ChallengeProgress, AChallengeBecomesAvailableOnceTheLevelAfterTheCompletedOnesReachesItsUnlockLevel) {
    // The first unlock level is 10 with the default steps.
    StartProgression();
    // The level compared is the completed count plus one: 8 completed gives 9, which is below 10,
    // while 9 completed gives 10 and opens challenge 0. Challenge 1 needs a higher level and stays
    // shut.
    ASSERT_EQ(Challenge(0)->challengeUnlockLevel().Value, 10);
    CompleteLevels(8);
    EXPECT_EQ(StateOf(0), ChallengeState::Unavailable);
    CompleteLevels(9);
    EXPECT_EQ(StateOf(0), ChallengeState::Available);
    EXPECT_EQ(StateOf(1), ChallengeState::Unavailable);
}

TEST_F(ChallengeProgress, AHardChallengeWaitsForItsNormalTwinInTheSamePass) {
    StartProgression(2);
    // The hard twin is made by hand with the same number 0 and an unlock level of 1, so the level
    // requirement is met at once and only the normal challenge's state can hold it back.
    GameEntity* hard = Game().CreateEntity();
    hard->AddChallengeLevel(0, ChallengeDifficulty::Hard);
    hard->AddChallengeUnlockLevel(1);
    hard->AddChallengeState(ChallengeState::Unavailable);
    CompleteLevels(20);
    EXPECT_EQ(hard->challengeState().Value, ChallengeState::Unavailable);
    // Completing the normal twin is enough to open the hard one within a single frame, without a
    // new change of the completed levels.
    Challenge(0)->ReplaceChallengeState(ChallengeState::Completed);
    Frame();
    EXPECT_EQ(hard->challengeState().Value, ChallengeState::Available);
}

TEST_F(ChallengeProgress, UnlockingTakesTheExactCostAndReportsTheSpendAndTheUnlock) {
    // Set before StartProgression, because the costs are read when the entities are made. Numbers
    // count from 0, so Challenge(4) costs 300 and is reported as level 5.
    config.remoteCosts = "10,20,30,40,300";
    StartProgression();
    CompleteLevels(200);
    wallet->AddCurrency("GC", 1000);
    Challenge(4)->isChallengeUnlock(true);
    Frame();
    EXPECT_EQ(StateOf(4), ChallengeState::Unlocked);
    EXPECT_EQ(wallet->GetBalance("GC"), 700);
    // The request flag is taken off once it has been handled, otherwise it would stand as a
    // request still open.
    EXPECT_FALSE(Challenge(4)->isChallengeUnlock());
    const auto unlocks = Events("challenge_unlock");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(IntParameter(unlocks[0], "level"), 5);
    EXPECT_EQ(IntParameter(unlocks[0], "amount"), 300);
    EXPECT_EQ(IntParameter(unlocks[0], "balance"), 700);
    const auto spends = Events("currency_spend");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(IntParameter(spends[0], "amount"), 300);
    EXPECT_EQ(IntParameter(spends[0], "balance"), 700);

    // The exact balance is enough; one coin short drops the request and the challenge stays Available.
    wallet->TryTakeCurrency("GC", 700 - 40);
    // Taking 660 from 700 leaves 40, exactly the cost of challenge 3. Its request is served first
    // and empties the wallet, so challenge 2 with its cost of 30 finds nothing left and stays
    // Available.
    Challenge(3)->isChallengeUnlock(true);
    Challenge(2)->isChallengeUnlock(true);
    Frame();
    EXPECT_EQ(StateOf(3), ChallengeState::Unlocked);
    EXPECT_EQ(StateOf(2), ChallengeState::Available);
    EXPECT_EQ(wallet->GetBalance("GC"), 0);
    // An Unlocked challenge is not unlocked again.
    wallet->AddCurrency("GC", 100);
    Challenge(3)->isChallengeUnlock(true);
    Frame();
    EXPECT_EQ(wallet->GetBalance("GC"), 100);
    EXPECT_EQ(Events("challenge_unlock").size(), 2u);
}

TEST_F(ChallengeProgress, AStartBuildsTheChallengeAsTheLevelWithOneMoreRetry) {
    StartProgression(3);
    RequestStart(1);
    // Two requests in the same frame are both consumed. The negative number is raised to 0, and
    // level 0 is what stands afterwards.
    RequestStart(-3);
    Frame();
    EXPECT_TRUE(Game().GetGroup(GameMatcher::StartChallenge()).GetEntities().empty());
    EXPECT_EQ(Game().levelType().Value, "Challenge");
    EXPECT_EQ(Game().currentLevel().Value, 0);
    EXPECT_EQ(Game().currentLevelMetaData().Data->Retries, 1);
    EXPECT_EQ(provider.calls.back(), "OnLevelStart 0");
    // The board has to be created before the start is announced, so CreateChallenge is the call
    // right before OnLevelStart.
    EXPECT_EQ(provider.calls[provider.calls.size() - 2], "CreateChallenge 0");
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 5);
    EXPECT_FALSE(Game().defaultGameUiBlockers().Value->empty());
    ASSERT_EQ(Events("level_start").size(), 1u);

    // A number past the last challenge is ignored with a log line.
    provider.calls.clear();
    // With three challenges the numbers run from 0 to 2, so 3 is the first one out of range. It is
    // dropped rather than lowered to 2, and the running level stays as it was.
    RequestStart(3);
    Frame();
    EXPECT_TRUE(provider.calls.empty());
    EXPECT_EQ(Game().currentLevel().Value, 0);
}

TEST_F(ChallengeProgress, TheMovesRunFailsWhenTheyAreUsedUpUnlessAMoveIsResolvingOrAResultIsSet) {
    StartProgression(3);
    // The state is set directly, which skips the purchase.
    Challenge(0)->ReplaceChallengeState(ChallengeState::Unlocked);
    RequestStart(0);
    Frame();
    for (int left = 4; left >= 1; --left) {
        Game().ReplaceChallengeRemainingMoves(left);
        Frame();
        EXPECT_FALSE(Game().isLevelFailed());
    }
    // The last move is resolving: no failure until the board judges it.
    Game().isChallengeMoveInProgress(true);
    Game().ReplaceChallengeRemainingMoves(0);
    Frame();
    EXPECT_FALSE(Game().isLevelFailed());
    // The moves stay at 0 here; lowering the flag alone is enough to bring the failure.
    Game().isChallengeMoveInProgress(false);
    Frame();
    EXPECT_TRUE(Game().isLevelFailed());
    // ChallengeFailSystem is added ahead of ChallengeMovesFeature, so this further frame gives it
    // a pass after the failure was raised.
    Frame();
    EXPECT_EQ(StateOf(0), ChallengeState::Failed);
    EXPECT_EQ(LevelEnds(), std::vector<std::string>{"fail"});
}

TEST_F(ChallengeProgress, CompletingKeepsTheBestMovesAndAFailedReplayStaysCompleted) {
    StartProgression(3);
    const auto play = [&](int left, bool won) {
        RequestStart(0);
        Frame();
        // The previous round leaves its result flag up, so both are cleared before the new moves
        // and the new result are set.
        Game().isLevelComplete(false);
        Game().isLevelFailed(false);
        Game().ReplaceChallengeRemainingMoves(left);
        End(won);
    };
    play(3, true);
    EXPECT_EQ(StateOf(0), ChallengeState::Completed);
    EXPECT_EQ(Challenge(0)->challengeScore().Value, 3);
    // An equal result leaves the score at 3, and the 4 in the next round replaces it.
    play(3, true);
    EXPECT_EQ(Challenge(0)->challengeScore().Value, 3);
    play(4, true);
    EXPECT_EQ(Challenge(0)->challengeScore().Value, 4);
    // Losing a replay is still reported as a fail, but it does not take the completed state away.
    play(2, false);
    EXPECT_EQ(StateOf(0), ChallengeState::Completed);
    EXPECT_EQ(LevelEnds(), (std::vector<std::string>{"complete", "complete", "complete", "fail"}));
}

TEST_F(ChallengeProgress, ANormalLevelAfterAChallengeEndsTheRunAndLetsTheDefaultInterfaceBack) {
    StartProgression(3);
    RequestStart(0);
    Frame();
    ASSERT_TRUE(Game().hasChallengeRemainingMoves());
    // Switching the type and the level is all it takes to end the run: the moves, their view flag
    // and the interface blocker go in the same frame.
    Game().ReplaceLevelType("Normal");
    Game().ReplaceCurrentLevel(4);
    Frame();
    EXPECT_FALSE(Game().hasChallengeRemainingMoves());
    EXPECT_FALSE(Game().isChallengeMovesView());
    EXPECT_TRUE(Game().defaultGameUiBlockers().Value->empty());
    // Ends outside challenges change no challenge.
    End(true);
    EXPECT_NE(StateOf(0), ChallengeState::Completed);
}

TEST_F(ChallengeProgress, TheFeatureHoldsItsMembersInOrder) {
    ChallengeFeature feature(Contexts::sharedInstance());
    feature.CommitChanges();
    std::vector<std::string> names;
    for (const auto& system : feature.AllSystems()) names.emplace_back(system->SystemName());
    // The migration stands before the loading so that old values are already in the save objects
    // when these are read. Moving a member changes which state the later ones see within a frame.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "LifeFeature", "InitializeChallengeSystem", "ChallengeUserDataMigrationSystem",
                         "ChallengeUserDataLoadedSystem", "CurrentChallengeLevelMetaDataUserDataSystem",
                         "ChallengeRewardClaimedUserDataSystem", "ChallengeStateUserDataSystem",
                         "HardChallengeStateUserDataSystem", "ChallengeScoreUserDataSystem", "ChallengeAvailableSystem",
                         "ChallengeUnlockSystem", "StartChallengeSystem", "ChallengeFailSystem",
                         "ChallengeCompleteSystem", "GameUiChallengeBlockerSystem", "ChallengeMovesFeature",
                         "SpreadSystem", "Vandrel.CheckCompleteSystem"}));
}

TEST_F(ChallengeProgress, TheReportsCarryTheNumberPlusOneAndSkipsOverrideTheResult) {
    LevelMetaData fresh;
    fresh.Retries = 1;
    fresh.Duration = 1234.5f;
    ChallengeTrackingExtension::TrackChallengeLevelComplete(*hub, 0, fresh);
    LevelMetaData skipped;
    skipped.Skipped = true;
    ChallengeTrackingExtension::TrackChallengeLevelComplete(*hub, 0, skipped);
    ChallengeTrackingExtension::TrackChallengeLevelFail(*hub, 0, skipped);
    ChallengeTrackingExtension::TrackChallengeLevelRetry(*hub, 0, fresh);
    ChallengeTrackingExtension::TrackChallengeLevelRestart(*hub, 0, fresh);
    // Five reports leave four results: a complete, two skips, because Skipped replaces both
    // complete and fail, and a single retry from the last two calls.
    EXPECT_EQ(LevelEnds(), (std::vector<std::string>{"complete", "skip", "skip", "retry"}));
    const auto ends = Events("level_end");
    EXPECT_EQ(IntParameter(ends[0], "level"), 1);
}

}  // namespace
}  // namespace corvane::challenge_test

namespace corvane::challenge_test {
namespace {

TEST(ChallengeReward, TheFirstCompletionPaysInFullAndEveryReplayHalfRoundedDown) {
    // There is no fixture here, so the test resets the shared contexts itself, before use and
    // again at the end, to leave no entity behind for other tests.
    Contexts::ResetSharedInstance();
    GameEntity* challenge = Contexts::sharedInstance().game->CreateEntity();
    challenge->AddChallengeLevel(0, ChallengeDifficulty::Normal);
    // Integer halving drops the remainder: 51 pays 25 on a replay and 25 pays 12. The claimed flag
    // alone decides between the full and the half amount.
    for (const auto& [reward, first, replay] :
         std::vector<std::tuple<int, int, int>>{{50, 50, 25}, {51, 51, 25}, {25, 25, 12}}) {
        challenge->ReplaceChallengeReward(reward);
        challenge->isChallengeRewardClaimed(false);
        EXPECT_EQ(ChallengeCompletePopup::RewardAmount(*challenge), first) << reward;
        challenge->isChallengeRewardClaimed(true);
        EXPECT_EQ(ChallengeCompletePopup::RewardAmount(*challenge), replay) << reward;
    }
    Contexts::ResetSharedInstance();
}

}  // namespace
}  // namespace corvane::challenge_test
