/*
 * Checks star scoring from a board's layout to the stars in the store. StarRequirementsSystem
 * turns the coverage a solution can reach into whole-percent thresholds, and StarsSystem compares
 * the finished player's share with them and stores the result through LevelService. ThresholdsOf
 * drives the first system and FinishRound the second, each by a direct Execute, with the game
 * context carrying the thresholds between them. The last test lets StarsFeature do both steps
 * within running frames, next to the spread and completion systems.
 */
#include "PlayFixture.hpp"
#include "common/StoreBackend.hpp"

#include "level/LevelService.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/stars/StarRequirementsSystem.hpp"
#include "puzzle/stars/StarsFeature.hpp"
#include "puzzle/stars/StarsSystem.hpp"
#include "puzzle/systems/CheckCompleteSystem.hpp"
#include "puzzle/systems/SpreadSystem.hpp"

namespace corvane::play_test {

namespace {

// A power of two, so the frame times add up in binary without rounding error.
constexpr double Tick = 1.0 / 16.0;

// Stars over the level service: user data in a store of the test's own and the active game "Qor".
class StarsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        backend = std::make_unique<StoreBackend>("stars");
        AppEntity* active = contexts->app->CreateEntity();
        active->AddGame("Qor", nullptr);
        active->isActiveGame(true);
        contexts->game->ReplaceLevelType("Normal");
        // FinishRound plays level 3 by default, which lies below this count, so its stars also
        // enter the running total.
        contexts->game->ReplaceCompletedLevels(10);
        requirements = std::make_unique<StarRequirementsSystem>(*contexts);
        stars = std::make_unique<StarsSystem>(*contexts);
    }

    void TearDown() override {
        // Both systems were built on the fixture's contexts, so they go before the fixture takes
        // those down. The store is released last.
        stars.reset();
        requirements.reset();
        PlayFixture::TearDown();
        backend.reset();
    }

    // The thresholds after a level start on `rows` with coverage fractions `fractions`.
    std::vector<int32_t> ThresholdsOf(const std::vector<std::string>& rows, std::vector<float> fractions) {
        // The fractions must be set before Execute, which multiplies each of them by the board's
        // potential.
        config->SetStarRequiredCoverage(std::move(fractions));
        Build(rows);
        requirements->Execute();
        return contexts->game->qorRequiredCoverageForStars().Value;
    }

    // A finished round whose player sign holds `percent` of the board, against `thresholds`.
    void FinishRound(float percent, std::vector<int32_t> thresholds, int level = 3, const char* type = "Normal") {
        contexts->game->ReplaceQorLevelType(type);
        contexts->game->ReplaceCurrentLevel(level);
        contexts->game->ReplaceQorRequiredCoverageForStars(thresholds);
        // A replay in the same test would otherwise leave two signs for player 0, and the lookup
        // by index needs a single one.
        if (GameEntity* old = contexts->game->GetEntityWithQorFinishSign(0)) old->RemoveQorFinishSign();
        contexts->game->CreateEntity()->AddQorFinishSign(0, nullptr, percent, false);
        // Clearing the flag first makes the next line a real change from unset to set, also when
        // an earlier round left it set.
        contexts->game->isQorRoundFinished(false);
        contexts->game->isQorRoundFinished(true);
        stars->Execute();
    }

    std::unique_ptr<StoreBackend> backend;
    std::unique_ptr<StarRequirementsSystem> requirements;
    std::unique_ptr<StarsSystem> stars;
};

}  // namespace

TEST_F(StarsTest, ThresholdsAreFractionsOfTheSolutionsShareRoundedHalfToEven) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<float> fractions;
        std::vector<int32_t> expected;
    };
    // 27 solution cells among 73 enemy cells: a potential of 27 %.
    std::vector<std::string> share27(10, std::string(10, '1'));
    // Fills row by row: rows 0 and 1 completely, then columns 0 to 6 of row 2 (i = 26 gives row 2,
    // column 6).
    for (int i = 0; i < 27; ++i) share27[static_cast<std::size_t>(i / 10)][static_cast<std::size_t>(i % 10)] = 'S';
    // Expected values are the player's cells over all cells that are not holes, in percent, times
    // the fraction. In S_1 the player gets the contested middle cell, so 2 of 3 gives 67. In S2_1
    // the 2 blocks the way, so 1 of 4 gives 25. In S1._ the last cell is cut off by the hole but
    // still counts, so 1 of 3 gives 33. The board of 15 cells yields 9 for the player, hence 60,
    // and 30 at half.
    const std::vector<Case> cases = {
        {"no solution cells: every threshold is 0", {"__1"}, {0.6f, 0.8f, 0.95f}, {0, 0, 0}},
        {"25 % x 0.5 = 12.5 gives 12", {"S1", "11"}, {0.5f}, {12}},
        {"27 % x 0.5 = 13.5 gives 14", share27, {0.5f}, {14}},
        {"the player takes a cell it reaches with an enemy", {"S_1"}, {1.0f}, {67}},
        {"a lower enemy takes a cell before a higher one", {"S2_1"}, {1.0f}, {25}},
        {"unreachable cells count in the denominator only", {"S1._"}, {1.0f}, {33}},
        {"claimed cells spread in the next step", {"S____", "_____", "____1"}, {1.0f, 0.5f}, {60, 30}},
        {"a board that does not start at column 0", {"..S_1"}, {1.0f}, {67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ThresholdsOf(c.board, c.fractions), c.expected);
    }
}

TEST_F(StarsTest, ThePotentialIsThePlayersShareWhenTheSolutionIsPlayed) {
    // The simulation against the game's own spread, with the player's blocks on the solution cells.
    AddSoundObject();
    const std::vector<std::vector<std::string>> boards = {
        {"S_____", "__.___", "_1__2_", "______"},
        {"__S___1", "_.....3", "S__2___"},
        {"1______", "_S._S._", "_______", "2______"},
    };
    for (const auto& rows : boards) {
        SCOPED_TRACE(rows[0]);
        Build(rows);
        // Taken before the blocks are placed, so the simulation starts from the untouched board
        // and the real spread cannot influence it.
        const float potential = requirements->CalculatePotential();
        for (const engine::Vector2& cell : contexts->game->qorTutorialDrag().Value)
            contexts->game->GetEntityWithQorGridCell({static_cast<int>(cell.x), static_cast<int>(cell.y)})
                ->ReplaceQorOccupation(0, nullptr);
        Qor::SpreadSystem spread(*contexts);
        Qor::CheckCompleteSystem check(*contexts);
        contexts->gameState->isQorSpread(true);
        // The limit of 400 frames is 25 s of game time. A spread that never finishes therefore
        // fails the assertion below instead of hanging the test.
        for (int i = 0; i < 400 && !contexts->game->isQorRoundFinished(); ++i) Frame(Tick, {&spread, &check});
        ASSERT_TRUE(contexts->game->isQorRoundFinished());
        // The sign holds a fraction from 0 to 1 while the potential is in percent, hence the
        // factor of 100.
        EXPECT_FLOAT_EQ(contexts->game->GetEntityWithQorFinishSign(0)->qorFinishSign().percent * 100.0f, potential);
    }
}

TEST_F(StarsTest, ChallengeLevelsKeepThePreviousThresholds) {
    EXPECT_EQ(ThresholdsOf({"S_1"}, {1.0f}), (std::vector<int32_t>{67}));
    contexts->game->ReplaceLevelType("Challenge");
    // One cell of three would give 33 at the fraction 1.0, so a 67 after this Execute can only be
    // the value kept from the first board.
    Build({"S11"});
    requirements->Execute();
    EXPECT_EQ(contexts->game->qorRequiredCoverageForStars().Value, (std::vector<int32_t>{67}));
}

TEST(StarsForTest, CountsTheThresholdsTheRoundedShareReaches) {
    struct Case {
        float percent;
        std::vector<int32_t> thresholds;
        int stars;
    };
    // The share is rounded to a whole percent before the comparison, and reaching a threshold
    // exactly earns its star. Thresholds of 0 are thus met even by an empty share. 0.625 and 0.875
    // are exact in binary, so they are true ties that show the rounding to the even neighbour.
    const std::vector<Case> cases = {
        {0.0f, {0, 0, 0}, 3},    {0.59f, {60, 80, 95}, 0},
        {0.6f, {60, 80, 95}, 1}, {0.625f, {62, 63}, 1},  // 62.5 rounds to 62
        {0.875f, {88, 89}, 1},                           // 87.5 rounds to 88
        {1.0f, {60, 80, 95}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(StarsSystem::StarsFor(c.percent, c.thresholds), c.stars) << c.percent;
}

TEST_F(StarsTest, TheStoredStarsOnlyGrowWonOrLost) {
    struct Round {
        float percent;
        int stored;
    };
    // A first round below every threshold, then one star, three, and a replay with one.
    for (const Round r : {Round{0.5f, 0}, Round{0.62f, 1}, Round{0.97f, 3}, Round{0.61f, 3}}) {
        // The last round reaches 61 %, worth one star by itself, but the stored 3 must survive it.
        FinishRound(r.percent, {60, 80, 95});
        EXPECT_EQ(LevelService::GetStarsForLevel(3), r.stored) << r.percent;
    }
    // The level is below CompletedLevels: its stars are in the total.
    EXPECT_EQ(contexts->game->qorCurrentStars().Value, 3);
}

TEST_F(StarsTest, BonusStarsAreStoredUnderTheBonusIndex) {
    // 90 % reaches 60 and 80 but not 95, so two stars are due. The same number read as a normal
    // level must stay at 0, which shows that the two indexes do not share an entry.
    FinishRound(0.9f, {60, 80, 95}, 2, "Bonus");
    EXPECT_EQ(LevelService::GetStarsForBonusLevel(2), 2);
    EXPECT_EQ(LevelService::GetStarsForLevel(2), 0);
}

TEST_F(StarsTest, ChallengeRoundsEarnNoStars) {
    // FinishRound still sets QorLevelType to Normal, so it is LevelType that withholds the award,
    // although full coverage would earn three stars.
    contexts->game->ReplaceLevelType("Challenge");
    FinishRound(1.0f, {60, 80, 95});
    EXPECT_EQ(LevelService::GetStarsForLevel(3), 0);
}

TEST_F(StarsTest, AFinishedRoundWithoutThePlayersSignIsAnError) {
    contexts->game->ReplaceCurrentLevel(3);
    contexts->game->ReplaceQorRequiredCoverageForStars({60});
    // Set by hand because FinishRound would create the sign whose absence is tested here.
    contexts->game->isQorRoundFinished(true);
    EXPECT_THROW(stars->Execute(), std::logic_error);
}

// The feature in a frame of the game: thresholds at the level start, the award when the round ends.
TEST_F(StarsTest, ALevelPlayedToItsEndStoresItsStars) {
    AddSoundObject();
    config->SetStarRequiredCoverage({0.5f, 0.8f, 1.0f});
    Qor::SpreadSystem spread(*contexts);
    Qor::CheckCompleteSystem check(*contexts);
    StarsFeature feature(*contexts);
    feature.CommitChanges();
    Build({"S____", "_____", "____1"}, "Normal", 4);
    Frame(Tick, {&spread, &check, &feature});
    // The potential is 9 of 15 cells, 60 %, and the fractions 0.5, 0.8 and 1.0 of it give 30, 48
    // and 60.
    EXPECT_EQ(contexts->game->qorRequiredCoverageForStars().Value, (std::vector<int32_t>{30, 48, 60}));

    // The player places its block one cell below the solution: 8 cells of 15, 53 %, two stars.
    contexts->game->GetEntityWithQorGridCell({0, 1})->ReplaceQorOccupation(0, nullptr);
    contexts->gameState->isQorSpread(true);
    // The loop stops in the frame that sets the flag and no further frame follows, so the feature
    // has to award the stars within that same frame.
    for (int i = 0; i < 400 && !contexts->game->isQorRoundFinished(); ++i) Frame(Tick, {&spread, &check, &feature});
    ASSERT_TRUE(contexts->game->isQorRoundFinished());
    EXPECT_FLOAT_EQ(contexts->game->GetEntityWithQorFinishSign(0)->qorFinishSign().percent, 8.0f / 15);
    EXPECT_EQ(LevelService::GetStarsForLevel(4), 2);
}

}  // namespace corvane::play_test
