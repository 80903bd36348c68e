// The flood-fill challenge during play, on the largest shipped challenge board: the wave over the whole board
// in one pass, one whole frame of the game while a wave animates, and the win check of a changed cell.
//
// One game runs for the whole program over the shipped data and a scratch preferences store, on a stepped
// clock of 1/60 s; it plays its first level, then starts the challenge with the most cells. Between timed
// parts the board is reset untimed. Allocations are counted over the timed parts only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/CountingAllocator.hpp"
#include "common/ShippedGame.hpp"

#include "engine/FrameHost.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/LevelImage.hpp"
#include "puzzle/challenges/CheckCompleteSystem.hpp"
#include "puzzle/challenges/SpreadSystem.hpp"
#include "services/config/IQorConfig.hpp"
#include "ui/modal/ModalService.hpp"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

class Game {
public:
    bool Start() {
        if (!shipped_.Boot("bench-challenges")) return false;
        if (!bench::ShippedGame::StartRound()) return Fail("the game did not start");
        Contexts& contexts = Contexts::sharedInstance();
        GameContext& game = *contexts.game;
        IQorConfig& config = *contexts.config->qor();
        int cells = 0;
        for (std::size_t i = 0; i < config.ChallengeTextures().size(); ++i) {
            const int count =
                static_cast<int>(LevelImage::ReadChallenge(*config.ChallengeTextures()[i], config).cells.size());
            if (count > cells) {
                cells = count;
                challenge_ = static_cast<int>(i);
            }
        }
        GameEntity* entity = game.GetEntityWithChallengeLevel(challenge_, ChallengeDifficulty::Normal);
        if (entity == nullptr) return Fail("no challenge entity");
        entity->ReplaceChallengeState(ChallengeState::Unlocked);
        entity->ReplaceChallengeMoves(100000);
        if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllScreens();
        game.CreateEntity()->AddStartChallenge(challenge_);
        auto& host = engine::FrameHost::Instance();
        for (int i = 0; i < 600 && !BoardReady(); ++i) host.Step();
        if (!BoardReady()) return Fail("the challenge board did not come");
        host.StepFrames(120);
        for (GameEntity* cell : game.GetGroup(GameMatcher::QorGridCell()).GetEntities())
            if (cell->hasVandrelOccupation()) cells_.push_back(cell);
        corner_ = *std::min_element(cells_.begin(), cells_.end(), [](GameEntity* a, GameEntity* b) {
            const auto pa = a->qorGridCell().Value;
            const auto pb = b->qorGridCell().Value;
            return pa.x + pa.y < pb.x + pb.y;
        });
        return true;
    }

    void Stop() { shipped_.Shutdown(); }

    static bool BoardReady() {
        GameContext& game = *Contexts::sharedInstance().game;
        if (!game.hasLevelType() || game.levelType().Value != "Challenge") return false;
        const auto& cells = game.GetGroup(GameMatcher::QorGridCell()).GetEntities();
        if (cells.empty()) return false;
        for (GameEntity* cell : cells)
            if (!cell->hasView()) return false;
        return true;
    }
    static bool Spreading() {
        return !Contexts::sharedInstance().game->GetGroup(GameMatcher::VandrelSpreading()).GetEntities().empty();
    }

    // Every cell in `color`, with no wave (the board as a fresh one-colour region); with `keepOneApart` the last
    // cell shows a third colour, so that no wave makes the board one colour and ends the round.
    void Paint(int color, bool keepOneApart = false) {
        for (GameEntity* cell : cells_) cell->ReplaceVandrelOccupation(color, nullptr, false, 0.0f, -1, 0, false);
        if (keepOneApart) cells_.back()->ReplaceVandrelOccupation(2, nullptr, false, 0.0f, -1, 0, false);
    }
    // A tap on the corner cell: `color` over the region of `old`.
    void Tap(int color, int old) { corner_->ReplaceVandrelOccupation(color, nullptr, true, 0.0f, old, 0, true); }

    const std::vector<GameEntity*>& cells() const { return cells_; }
    int challenge() const { return challenge_; }

private:
    static bool Fail(const char* why) {
        std::fprintf(stderr, "bench_challenges: %s\n", why);
        return false;
    }

    bench::ShippedGame shipped_;
    int challenge_ = 0;
    std::vector<GameEntity*> cells_;
    GameEntity* corner_ = nullptr;
};

Game* g_game = nullptr;

// The wave of one tap over the whole board: every cell of the old colour joins, ring by ring, in one pass.
void BM_ChallengeWaveWholeBoard(benchmark::State& state) {
    Contexts& contexts = Contexts::sharedInstance();
    SpreadSystem spread(contexts);
    ecs::IExecuteSystem& runSpread = spread;
    long long allocations = 0;
    int color = 0;
    for (auto _ : state) {
        g_game->Paint(color);
        spread.Clear();
        g_game->Tap(1 - color, color);
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        runSpread.Execute();
        const auto end = Clock::now();
        allocations += g_allocations.load() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        color = 1 - color;
    }
    state.counters["allocs/wave"] = static_cast<double>(allocations) /
                                    static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cells"] = static_cast<double>(g_game->cells().size());
    state.counters["challenge"] = g_game->challenge() + 1;
}
BENCHMARK(BM_ChallengeWaveWholeBoard)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One whole frame of the game while a wave animates (the cells flipping over one after another). The frame of
// the tap itself, which computes the wave, is counted apart.
void BM_ChallengeFrameWhileWaveAnimates(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    long long allocations = 0;
    long long frames = 0;
    long long tapAllocations = 0;
    long long taps = 0;
    int color = 0;
    for (auto _ : state) {
        if (!Game::Spreading()) {
            state.PauseTiming();
            g_game->Paint(color, true);
            host.StepFrames(40);
            g_game->Tap(1 - color, color);
            const long long before = g_allocations.load();
            host.Step();
            tapAllocations += g_allocations.load() - before;
            ++taps;
            color = 1 - color;
            state.ResumeTiming();
        }
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        host.Step();
        const auto end = Clock::now();
        allocations += g_allocations.load() - before;
        ++frames;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["allocs/tap_frame"] = taps ? static_cast<double>(tapAllocations) / static_cast<double>(taps) : 0.0;
    state.counters["cells"] = static_cast<double>(g_game->cells().size());
}
BENCHMARK(BM_ChallengeFrameWhileWaveAnimates)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The win check after one cell changed colour on a board of two colours (no win: nothing is scheduled).
void BM_ChallengeWinCheck(benchmark::State& state) {
    Contexts& contexts = Contexts::sharedInstance();
    Vandrel::CheckCompleteSystem check(contexts);
    ecs::IExecuteSystem& runCheck = check;
    g_game->Paint(0);
    GameEntity* other = g_game->cells().back();
    long long allocations = 0;
    int color = 1;
    for (auto _ : state) {
        other->ReplaceVandrelOccupation(color, nullptr, false, 0.0f, -1, 0, false);
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        runCheck.Execute();
        const auto end = Clock::now();
        allocations += g_allocations.load() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        color = color == 1 ? 2 : 1;
    }
    state.counters["allocs/check"] = static_cast<double>(allocations) /
                                     static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cells"] = static_cast<double>(g_game->cells().size());
}
BENCHMARK(BM_ChallengeWinCheck)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Game game;
    if (!game.Start()) return 1;
    g_game = &game;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_game = nullptr;
    game.Stop();
    return 0;
}
