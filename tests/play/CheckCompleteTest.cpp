#include "PlayFixture.hpp"

#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/CustomLevelProvider.hpp"
#include "puzzle/systems/CheckCompleteSystem.hpp"
#include "puzzle/systems/SpreadSystem.hpp"

namespace corvane::play_test {

namespace {

constexpr double Tick = 1.0 / 16.0;

struct Sign {
    int player;
    bool hasAnchor;
    float percent;
    bool winner;
};

class CheckCompleteTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        check = std::make_unique<Qor::CheckCompleteSystem>(*contexts);
    }

    void Frame(double seconds = Tick) { PlayFixture::Frame(seconds, {check.get()}); }

    // Runs frames for `seconds` of real time.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Tick) Frame();
    }

    std::vector<Sign> Signs() {
        std::vector<Sign> signs;
        for (GameEntity* e : contexts->game->GetGroup(GameMatcher::QorFinishSign()).GetEntities()) {
            const auto& s = e->qorFinishSign();
            signs.push_back({s.Player, s.Value != nullptr, s.percent, s.winner});
            EXPECT_EQ(e->assetReference().Value, &catalogs->Game.FinishSignRef);
            EXPECT_TRUE(e->assetReference().AutoRelease);
        }
        return signs;
    }

    bool Complete() { return contexts->game->isLevelComplete(); }
    bool Failed() { return contexts->game->isLevelFailed(); }

    std::unique_ptr<Qor::CheckCompleteSystem> check;
};

// Rows of one colour each: `counts[o]` cells of occupant o in a single row (so the result comes at once).
std::vector<std::string> OneRow(const std::vector<int>& counts) {
    std::string row;
    for (std::size_t o = 0; o < counts.size(); ++o)
        row += std::string(static_cast<std::size_t>(counts[o]), static_cast<char>('0' + o));
    return {row};
}

}  // namespace

TEST_F(CheckCompleteTest, TheBestOccupantWinsAndTheHigherOneWinsATie) {
    struct Case {
        const char* name;
        std::vector<int> counts;
        int occupantColours;
        bool complete;
        std::vector<Sign> signs;
    };
    const std::vector<Case> cases = {
        {"10 against 10 fails", {10, 10}, 2, false, {{0, true, 0.5f, false}, {1, true, 0.5f, true}}},
        {"11 against 10 wins", {11, 10}, 2, true, {{0, true, 11.0f / 21, true}, {1, true, 10.0f / 21, false}}},
        {"a colour without cells gets a sign without anchor",
         {3, 2},
         3,
         true,
         {{0, true, 0.6f, true}, {1, true, 0.4f, false}, {2, false, 0.0f, false}}},
        {"a tie between enemies goes to the higher one",
         {2, 3, 3},
         3,
         false,
         {{0, true, 0.25f, false}, {1, true, 0.375f, false}, {2, true, 0.375f, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<engine::Color> colours(static_cast<std::size_t>(c.occupantColours), engine::Color(1, 1, 1));
        config->SetOccupationColors(colours);
        Build(OneRow(c.counts));
        contexts->gameState->isQorSpread(true);
        Frame();

        const std::vector<Sign> signs = Signs();
        ASSERT_EQ(signs.size(), c.signs.size());
        for (std::size_t i = 0; i < signs.size(); ++i) {
            EXPECT_EQ(signs[i].player, c.signs[i].player);
            EXPECT_EQ(signs[i].hasAnchor, c.signs[i].hasAnchor) << "occupant " << i;
            EXPECT_FLOAT_EQ(signs[i].percent, c.signs[i].percent) << "occupant " << i;
            EXPECT_EQ(signs[i].winner, c.signs[i].winner) << "occupant " << i;
        }
        // A board of one row: no delay.
        EXPECT_EQ(Complete(), c.complete);
        EXPECT_EQ(Failed(), !c.complete);
    }
}

TEST_F(CheckCompleteTest, OnlyAFullBoardDuringTheSpreadingIsJudged) {
    // A tap that fills the last cell while moves remain: the spreading has not started.
    Build({"0_1"});
    Frame();
    contexts->game->GetEntityWithQorGridCell({1, 0})->ReplaceQorOccupation(0, nullptr);
    Frame();
    EXPECT_EQ(CountGame(GameMatcher::QorFinishSign()), 0);
    EXPECT_FALSE(contexts->game->isQorRoundFinished());

    // A board with an empty cell is not judged during the spreading either.
    Build({"0_1"});
    contexts->gameState->isQorSpread(true);
    Frame();
    EXPECT_EQ(CountGame(GameMatcher::QorFinishSign()), 0);
    EXPECT_TRUE(contexts->gameState->isQorSpread());
}

TEST_F(CheckCompleteTest, TheLastClaimEndsPlayOnceAndTheSpreadingPhase) {
    Build({"0_1"});
    contexts->gameState->isQorSpread(true);
    Frame();
    contexts->game->GetEntityWithQorGridCell({1, 0})->ReplaceQorOccupation(0, nullptr);
    Frame();
    EXPECT_EQ(CountGame(GameMatcher::QorFinishSign()), 4);  // one per configured colour
    EXPECT_TRUE(contexts->game->isQorRoundFinished());
    EXPECT_TRUE(contexts->gameState->isQorLevelFinished());
    EXPECT_FALSE(contexts->gameState->isQorSpread());
    EXPECT_TRUE(Complete());

    // Later changes find the phase over: no second count.
    contexts->game->GetEntityWithQorGridCell({1, 0})->ReplaceQorOccupation(1, nullptr);
    Frame();
    EXPECT_EQ(CountGame(GameMatcher::QorFinishSign()), 4);  // one per configured colour
}

TEST_F(CheckCompleteTest, AFullBoardIsJudgedWhenTheSpreadingStarts) {
    // The last block filled the last empty cell: its occupation was seen before the spreading began, and
    // nothing changes afterwards.
    Build({"001"});
    Frame();
    EXPECT_EQ(CountGame(GameMatcher::QorFinishSign()), 0);
    contexts->gameState->isQorSpread(true);
    Frame();
    EXPECT_EQ(CountGame(GameMatcher::QorFinishSign()), 4);  // one per configured colour
    EXPECT_TRUE(Complete());
}

TEST_F(CheckCompleteTest, ALateLandingAfterTheJudgedRoundEndsTheSpreadingAgain) {
    // Quick taps: the last one filled the board, and the landing of an earlier block started the spreading,
    // which judged the round. The last block landing afterwards sets the spreading phase once more.
    Build({"001"});
    contexts->gameState->isQorSpread(true);
    Frame();
    ASSERT_TRUE(contexts->game->isQorRoundFinished());
    const std::vector<GameEntity*> signs = contexts->game->GetGroup(GameMatcher::QorFinishSign()).GetEntities();
    contexts->gameState->isQorSpread(true);
    Frame();
    EXPECT_FALSE(contexts->gameState->isQorSpread());
    // The round's signs stay: it is not judged a second time.
    EXPECT_EQ(contexts->game->GetGroup(GameMatcher::QorFinishSign()).GetEntities(), signs);
    EXPECT_TRUE(Complete());
    EXPECT_FALSE(Failed());
}

TEST_F(CheckCompleteTest, TheResultWaitsATenthOfASecondPerRowOnUnscaledTime) {
    // Rows 0 to 7: 0.7 s. Scaled time runs at a quarter and must not matter.
    Build({"0", "0", "0", "0", "1", "1", "1", "0"});
    engine::Time::SetTimeScale(0.25f);
    contexts->gameState->isQorSpread(true);
    Frame();
    EXPECT_TRUE(contexts->game->isQorRoundFinished());
    Run(0.5);  // 0.5625 s in all
    EXPECT_FALSE(Complete());
    Run(0.125);  // 0.6875 s
    EXPECT_FALSE(Complete());
    Frame();  // 0.75 s
    EXPECT_TRUE(Complete());
    EXPECT_FALSE(Failed());
}

TEST_F(CheckCompleteTest, TheCameraZoomsOutAfterHalfASecond) {
    Build({"01", "00"});
    camera->SetFieldOfView(60);
    contexts->gameState->isQorSpread(true);
    Frame();
    Run(0.375);  // 0.4375 s
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    Run(0.625);  // 1.0625 s
    const float midway = camera->fieldOfView();
    EXPECT_GT(midway, 60.0f);
    EXPECT_LT(midway, 70.0f);
    Run(0.75);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70.0f);
}

TEST_F(CheckCompleteTest, AWonBonusLevelTurnsBackToNormal) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        const char* type;
        bool complete;
        const char* typeAfter;
        bool justCompletedBonus;
    };
    const std::vector<Case> cases = {
        {"won bonus", {"001"}, "Bonus", true, "Normal", true},
        {"lost bonus", {"011"}, "Bonus", false, "Bonus", false},
        {"won normal", {"001"}, "Normal", true, "Normal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(c.board, c.type);
        contexts->gameState->isQorSpread(true);
        Frame();
        EXPECT_EQ(Complete(), c.complete);
        EXPECT_EQ(Failed(), !c.complete);
        EXPECT_EQ(contexts->game->qorLevelType().Value, c.typeAfter);
        EXPECT_EQ(contexts->game->isQorFlagJustCompletedBonusLevel(), c.justCompletedBonus);
    }
}

TEST_F(CheckCompleteTest, SignsStandApartOnCellsOfTheirColour) {
    struct Case {
        bool chance;
        engine::Vector2Int playerAnchor;
    };
    // Without the chance the player's sign leaves its first cell, crowded by the enemy's sign at (0, 0),
    // for the first cell at distance 4; with the chance every cell takes it in turn, up to the last.
    for (const Case c : {Case{false, {4, 0}}, Case{true, {10, 0}}}) {
        SCOPED_TRACE(c.chance ? "chance always" : "chance never");
        TearDown();
        SetUp();
        RandomService::Game = std::make_shared<FixedChance>(c.chance);
        Build({"10000000000"});
        contexts->gameState->isQorSpread(true);
        Frame();
        ASSERT_EQ(check->anchors().size(), 4u);
        EXPECT_TRUE(check->anchors()[0].has);
        EXPECT_EQ(check->anchors()[0].cell, c.playerAnchor);
        EXPECT_EQ(check->anchors()[1].cell, (engine::Vector2Int{0, 0}));
        EXPECT_FALSE(check->anchors()[2].has);
        GameEntity* sign = contexts->game->GetEntityWithQorFinishSign(0);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(*sign->qorFinishSign().Value, (std::set<engine::Vector2Int>{c.playerAnchor}));
    }
}

TEST_F(CheckCompleteTest, AnOccupantWithoutColourIsAnError) {
    Build({"04"});
    contexts->gameState->isQorSpread(true);
    engine::Time::BeginFrame(Tick);
    EXPECT_THROW(check->Execute(), std::out_of_range);
}

// The end of a round belongs to its board: a new board or a clean-up before the calls fire cancels them.
class StaleResultTest : public CheckCompleteTest {
protected:
    void SetUp() override {
        CheckCompleteTest::SetUp();
        // Four board rows (0.3 s to the result), one enemy cell at the bottom, one move.
        config->SetLevelTextures({Image({"P", "E", "E", "E", "1"}, "tall")});
        provider = std::make_unique<CustomLevelProvider>(*contexts);
        provider->Initialize();
    }
    void TearDown() override {
        provider.reset();
        CheckCompleteTest::TearDown();
    }

    // The board built by the provider, filled and judged: won by the player, the result 0.3 s later.
    void JudgeTallBoard() {
        provider->CreateLevel(0);
        for (GameEntity* cell : contexts->game->GetGroup(GameMatcher::QorGridCell()).GetEntities())
            if (!cell->hasQorOccupation()) cell->AddQorOccupation(0, nullptr);
        contexts->gameState->isQorSpread(true);
        Frame();
        ASSERT_TRUE(contexts->game->isQorRoundFinished());
        ASSERT_GT(BoardDelayedCalls::Instance().PendingCount(), 0);
    }

    std::unique_ptr<CustomLevelProvider> provider;
};

TEST_F(StaleResultTest, ANewBoardOrACleanUpCancelsTheResultAndTheZoom) {
    for (const char* how : {"new board", "clean-up"}) {
        SCOPED_TRACE(how);
        TearDown();
        SetUp();
        JudgeTallBoard();
        if (std::string(how) == "new board")
            provider->CreateLevel(0);
        else
            provider->CleanUp();
        EXPECT_EQ(BoardDelayedCalls::Instance().PendingCount(), 0);
        const float fov = camera->fieldOfView();
        Run(2.0);
        EXPECT_FALSE(Complete());
        EXPECT_FALSE(Failed());
        EXPECT_FLOAT_EQ(camera->fieldOfView(), fov);
    }
}

TEST_F(StaleResultTest, ARunningZoomStopsAtANewBoardWhoseFieldOfViewStays) {
    JudgeTallBoard();
    Run(1.0);  // the zoom is under way, the result is in
    EXPECT_TRUE(Complete());
    ASSERT_GT(camera->fieldOfView(), 60.0f);
    contexts->game->isLevelComplete(false);
    provider->CreateLevel(0);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(StaleResultTest, AResultAlreadySetIsNotOverwritten) {
    JudgeTallBoard();
    // The level was ended otherwise (skipped) before the delayed result.
    contexts->game->isLevelFailed(true);
    Run(1.0);
    EXPECT_FALSE(Complete());
}

// The spread and the win check together, as they run in the game's tree.
TEST_F(CheckCompleteTest, ASpreadRoundEndsWithItsResult) {
    AddSoundObject();
    Qor::SpreadSystem spread(*contexts);
    Build({"0____", "_____", "____1"});
    contexts->gameState->isQorSpread(true);
    for (int i = 0; i < 200 && !contexts->game->isQorRoundFinished(); ++i)
        PlayFixture::Frame(Tick, {&spread, check.get()});
    ASSERT_TRUE(contexts->game->isQorRoundFinished());
    EXPECT_EQ(Board(5, 3), (std::vector<std::string>{"00001", "00011", "00111"}));
    Run(0.25);
    EXPECT_TRUE(Complete());
    EXPECT_FLOAT_EQ(contexts->game->GetEntityWithQorFinishSign(0)->qorFinishSign().percent, 9.0f / 15);
}

// A pocket no colour can reach: the round is judged as it stands once a spreading step claims no cell.
TEST_F(CheckCompleteTest, ASpreadRoundWithAPocketEndsWhenAStepClaimsNothing) {
    AddSoundObject();
    Qor::SpreadSystem spread(*contexts);
    Build({"0_1", "...", "_.."});
    contexts->gameState->isQorSpread(true);
    int steps = 0;
    for (int i = 0; i < 200 && !contexts->game->isQorRoundFinished(); ++i) {
        PlayFixture::Frame(Tick, {&spread, check.get()});
        steps = contexts->game->qorFlipCount().Value;
    }
    ASSERT_TRUE(contexts->game->isQorRoundFinished());
    // The first step claims the only reachable cell, the second claims nothing.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(contexts->gameState->isQorSpread());
    EXPECT_EQ(Board(3, 3), (std::vector<std::string>{"001", "...", "_.."}));
    // The empty cell counts among the board's cells: 2 of 4 for the player, 1 of 4 for the enemy.
    const std::vector<Sign> signs = Signs();
    ASSERT_EQ(signs.size(), 4u);
    EXPECT_FLOAT_EQ(signs[0].percent, 0.5f);
    EXPECT_TRUE(signs[0].winner);
    EXPECT_FLOAT_EQ(signs[1].percent, 0.25f);
    Run(0.25);
    EXPECT_TRUE(Complete());
}

TEST_F(CheckCompleteTest, OnlyAStepThatClaimsNothingJudgesABoardWithEmptyCells) {
    struct Case {
        const char* name;
        bool step;     // a spreading step counted itself
        bool claimed;  // and claimed a cell in the same frame
        bool judged;
    };
    const std::vector<Case> cases = {
        {"a step that claims nothing", true, false, true},
        {"a step that claims a cell", true, true, false},
        {"no step: the spreading just started", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build({"0__1", "_..."});
        contexts->gameState->isQorSpread(true);
        Frame();
        ASSERT_FALSE(contexts->game->isQorRoundFinished());
        if (c.step) contexts->game->ReplaceQorFlipCount(1);
        if (c.claimed) contexts->game->GetEntityWithQorGridCell({1, 1})->ReplaceQorOccupation(0, nullptr);
        Frame();
        EXPECT_EQ(contexts->game->isQorRoundFinished(), c.judged);
        EXPECT_EQ(CountGame(GameMatcher::QorFinishSign()), c.judged ? 4 : 0);
    }
    // A new board sets the count back to 0: that is no step.
    Build({"0__1", "_..."});
    contexts->gameState->isQorSpread(true);
    Frame();
    contexts->game->ReplaceQorFlipCount(0);
    Frame();
    EXPECT_FALSE(contexts->game->isQorRoundFinished());
}

}  // namespace corvane::play_test
