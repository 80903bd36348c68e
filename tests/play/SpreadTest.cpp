#include "PlayFixture.hpp"

#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/systems/FliptimeService.hpp"
#include "puzzle/systems/SpreadSystem.hpp"

namespace corvane::play_test {

namespace {

// Frames of 1/16 s: exact in binary, so step times compare exactly.
constexpr double Tick = 1.0 / 16.0;

class SpreadTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        source = &AddSoundObject();
        spread = std::make_unique<Qor::SpreadSystem>(*contexts);
    }

    void Frame(double seconds = Tick) { PlayFixture::Frame(seconds, {spread.get()}); }
    int Flips() const { return contexts->game->qorFlipCount().Value; }

    // Runs frames until `steps` more steps have happened; returns the engine time of each.
    std::vector<double> RunSteps(int steps) {
        std::vector<double> times;
        for (int guard = 0; static_cast<int>(times.size()) < steps && guard < 1000; ++guard) {
            const int before = Flips();
            Frame();
            if (Flips() != before) times.push_back(engine::Time::time());
        }
        return times;
    }

    engine::AudioSource* source = nullptr;
    std::unique_ptr<Qor::SpreadSystem> spread;
};

}  // namespace

TEST(FlipTimeTest, ShortensAlongTheCurveUntilTheTenthStep) {
    struct Case {
        const char* name;
        engine::AnimationCurve curve;
        std::vector<std::pair<int, float>> stepsAndTime;
    };
    const std::vector<Case> cases = {
        {"linear to 1: zero from the tenth step",
         engine::AnimationCurve::Linear(0, 0, 1, 1),
         {{0, 0.3f}, {1, 0.27f}, {5, 0.15f}, {10, 0.0f}, {25, 0.0f}}},
        {"linear to 0.5: settles at half",
         engine::AnimationCurve::Linear(0, 0, 1, 0.5f),
         {{0, 0.3f}, {2, 0.27f}, {10, 0.15f}, {11, 0.15f}, {400, 0.15f}}},
        {"flat at 0: always the base time",
         engine::AnimationCurve::Constant(0, 1, 0),
         {{0, 0.3f}, {9, 0.3f}, {30, 0.3f}}},
    };
    for (const Case& c : cases) {
        for (const auto& [steps, expected] : c.stepsAndTime)
            EXPECT_NEAR(FliptimeService::FlipTime(0.3f, c.curve, steps), expected, 1e-6f)
                << c.name << ", step " << steps;
    }
}

TEST_F(SpreadTest, FlipTimeReadsTheBoardsStepsAndAWavesOwnCounter) {
    Build({"0_"});
    contexts->game->ReplaceQorFlipCount(1);
    EXPECT_NEAR(FliptimeService::Instance().GetFlipTime(), 0.27f, 1e-6f);
    // A wave counts its own steps; the board's count does not matter to it.
    FliptimeService wave;
    wave.Flips = 5;
    EXPECT_NEAR(wave.GetVandrelFlipTime(), 0.15f, 1e-6f);
    EXPECT_NEAR(FliptimeService().GetVandrelFlipTime(), 0.3f, 1e-6f);
}

TEST_F(SpreadTest, OneStepPerFlipTimeOnScaledTime) {
    Build({"0____________"});
    contexts->gameState->isQorSpread(true);
    // The first step needs more than 0.3 s since the last (none: time 0); the second more than 0.27 s.
    const std::vector<double> times = RunSteps(2);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[0], 5 * Tick);   // 0.3125: the first frame past 0.3 s
    EXPECT_DOUBLE_EQ(times[1], 10 * Tick);  // 0.625: the first frame past 0.3125 + 0.27
    EXPECT_EQ(Flips(), 2);

    // At half speed the same steps take twice the frames.
    engine::Time::SetTimeScale(0.5f);
    const double before = engine::Time::unscaledTime();
    const std::vector<double> slow = RunSteps(1);
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_GT(engine::Time::unscaledTime() - before, 2 * 0.24 - 1e-9);  // flip time after two steps: 0.24
}

TEST_F(SpreadTest, FromTheTenthStepOnEveryFrameSteps) {
    Build({"0____________"});
    contexts->gameState->isQorSpread(true);
    RunSteps(10);
    // The curve reaches 1: the flip time is 0, so any frame of positive length steps.
    const int flips = Flips();
    Frame();
    Frame();
    EXPECT_EQ(Flips(), flips + 2);
}

TEST_F(SpreadTest, StepsClaimEmptyNeighboursLowestOccupantFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int steps;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"one cell per step per colour", {"0____"}, 1, {"00___"}},
        {"up, right, down and left", {"___", "_0_", "___"}, 1, {"_0_", "000", "_0_"}},
        {"the player wins a cell it reaches with an enemy", {"1_0"}, 1, {"100"}},
        {"the player wins vertically too", {"0", "_", "1"}, 1, {"0", "0", "1"}},
        {"enemy 1 wins over enemy 2", {"2_1"}, 1, {"211"}},
        {"holes stop the spread", {"0._"}, 3, {"0._"}},
        {"occupied cells are never taken", {"01"}, 2, {"01"}},
        {"fills in as many steps as the distance", {"0___", "____", "___2"}, 3, {"0002", "0022", "0222"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(c.board);
        contexts->gameState->isQorSpread(true);
        RunSteps(c.steps);
        EXPECT_EQ(Board(static_cast<int>(c.board[0].size()), static_cast<int>(c.board.size())), c.expected);
    }
}

TEST_F(SpreadTest, StepsFindNeighboursWhereverTheCellsLieAndAfterTheBoardChanges) {
    // Cells off the origin (below and left of it), a lone pair of cells far from the others, and a board
    // built anew under the same system between steps.
    auto addCell = [&](engine::Vector2Int at, int occupant) {
        GameEntity* cell = contexts->game->CreateEntity();
        cell->AddQorGridCell(at);
        if (occupant >= 0) cell->AddQorOccupation(occupant, nullptr);
    };
    auto occupantAt = [&](engine::Vector2Int at) {
        GameEntity* cell = contexts->game->GetEntityWithQorGridCell(at);
        return cell == nullptr || !cell->hasQorOccupation() ? -1 : cell->qorOccupation().Value;
    };
    struct Case {
        const char* name;
        engine::Vector2Int far;  // a second board part: an occupied cell here, an empty one right of it
    };
    const Case cases[] = {{"near", {-3, -2}}, {"far apart", {100000, -70000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({"0__"});
        addCell({-1, 0}, -1);
        addCell({-1, -1}, -1);
        addCell(c.far, 1);
        addCell(c.far + engine::Vector2Int(1, 0), -1);
        contexts->gameState->isQorSpread(true);
        RunSteps(2);
        EXPECT_EQ(Board(3, 1), (std::vector<std::string>{"000"}));
        EXPECT_EQ(occupantAt({-1, 0}), 0);
        EXPECT_EQ(occupantAt({-1, -1}), 0);
        EXPECT_EQ(occupantAt(c.far + engine::Vector2Int(1, 0)), 1);

        // The next board, smaller and elsewhere; the steps see only its cells.
        Build({"_", "_", "2"});
        contexts->gameState->isQorSpread(true);
        RunSteps(2);
        EXPECT_EQ(Board(1, 3), (std::vector<std::string>{"2", "2", "2"}));
        EXPECT_EQ(occupantAt({1, 0}), -1);
        contexts->gameState->isQorSpread(false);
        Frame();
    }
}

TEST_F(SpreadTest, AClaimedCellRemembersItsSourceAndPosition) {
    Build({"0__"});
    GameEntity* player = contexts->game->GetEntityWithQorGridCell({0, 0});
    contexts->gameState->isQorSpread(true);
    RunSteps(2);
    GameEntity* first = contexts->game->GetEntityWithQorGridCell({1, 0});
    GameEntity* second = contexts->game->GetEntityWithQorGridCell({2, 0});
    EXPECT_EQ(first->qorOccupation().source, player);
    EXPECT_EQ(second->qorOccupation().source, first);
    EXPECT_EQ(spread->claimedPositions(), (std::vector<engine::Vector2Int>{{1, 0}, {2, 0}}));

    // The phase ends: the positions are forgotten and the sound stops.
    contexts->gameState->isQorSpread(false);
    Frame();
    EXPECT_TRUE(spread->claimedPositions().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SpreadTest, PauseFreezesStepsAndTheNextComesAtOnceAfterwards) {
    Build({"0____"});
    contexts->gameState->isQorSpread(true);
    RunSteps(1);
    contexts->gameState->isPause(true);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(Flips(), 1);
    EXPECT_EQ(Board(5, 1), (std::vector<std::string>{"00___"}));
    EXPECT_EQ(spread->claimedPositions().size(), 1u);

    // A phase that ends while paused keeps its positions until play goes on.
    contexts->gameState->isPause(false);
    Frame();
    EXPECT_EQ(Flips(), 2);
    EXPECT_EQ(Board(5, 1), (std::vector<std::string>{"000__"}));
}

TEST_F(SpreadTest, EachStepRequestsAMediumHapticOneFlipTimeLaterOnUnscaledTime) {
    Build({"0____"});
    contexts->gameState->isQorSpread(true);
    engine::Time::SetTimeScale(0.25f);
    // Steps come on scaled time; the haptic after a step waits the new flip time (0.27 s) of real time,
    // counted from the step's own frame (1/16 s).
    const int before = CountApp(AppMatcher::TapticImpactFeedback());
    RunSteps(1);
    EXPECT_EQ(CountApp(AppMatcher::TapticImpactFeedback()), before);
    Frame(0.15);
    EXPECT_EQ(CountApp(AppMatcher::TapticImpactFeedback()), before);
    Frame(0.1);
    ASSERT_EQ(CountApp(AppMatcher::TapticImpactFeedback()), before + 1);
    for (AppEntity* e : contexts->app->GetGroup(AppMatcher::TapticImpactFeedback()).GetEntities())
        EXPECT_EQ(e->tapticImpactFeedback().Value, ImpactFeedback::Medium);
}

TEST_F(SpreadTest, TheFlipSoundLoopsOnTheSoundObjectWithARisingPitch) {
    struct Case {
        bool muted;
        float volume;
    };
    for (const Case c : {Case{false, 0.5f}, Case{true, 0.0f}}) {
        SCOPED_TRACE(c.muted ? "muted" : "sound on");
        TearDown();
        SetUp();
        contexts->audio->isMuted(c.muted);
        Build({"0__________"});
        contexts->gameState->isQorSpread(true);
        RunSteps(1);
        ASSERT_EQ(spread->audioSource(), source);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(source->loop());
        EXPECT_EQ(source->clip().get(), config->flipSound.get());
        EXPECT_FLOAT_EQ(source->volume(), c.volume);
        EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
        RunSteps(4);
        EXPECT_FLOAT_EQ(source->pitch(), 1.25f);
    }
}

TEST_F(SpreadTest, AStepWithNothingToClaimStillCounts) {
    Build({"00"});
    contexts->gameState->isQorSpread(true);
    RunSteps(3);
    EXPECT_EQ(Flips(), 3);
    EXPECT_FLOAT_EQ(source->pitch(), 1.15f);
}

TEST_F(SpreadTest, ASoundObjectWithoutViewIsAnErrorWhenTheFirstStepNeedsIt) {
    contexts->game->qorSoundEntity()->RemoveView();
    Build({"0_"});
    contexts->gameState->isQorSpread(true);
    engine::Time::BeginFrame(1.0);
    EXPECT_THROW(spread->Execute(), std::logic_error);
}

}  // namespace corvane::play_test
