// Game frames on the largest shipped board, untapped, while a flight of coins goes to a coin counter that
// counts up and the life timer ticks; and the frame that starts a new flight of the most coins.
//
// One game runs for the whole program over the shipped data and a scratch preferences store, on a stepped
// clock of 1/60 s. Untimed frames start a new collect whenever the last flight or count has ended, so every
// timed frame has a flight, a count and the timer running. Allocations are counted over the timed frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/CountingAllocator.hpp"
#include "common/ShippedGame.hpp"

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/LevelService.hpp"
#include "meta/currency/CurrencyUiView.hpp"
#include "meta/currency/FlyingCurrencyView.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/wallet/GameContextCurrencyExtensions.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/views/IView.hpp"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = bench::ShippedGame::kFrame;

class Game {
public:
    bool Start() {
        if (!shipped_.Boot("bench-economy")) return false;
        if (!bench::ShippedGame::StartRound()) return Fail("the game did not start");
        auto& host = engine::FrameHost::Instance();
        Contexts& contexts = Contexts::sharedInstance();
        GameContext& game = *contexts.game;
        const int starts = game.totalLevels().Value;
        LevelService::StartLevel(LargestLevel());
        for (int i = 0; i < 60 && game.totalLevels().Value == starts; ++i) host.Step();
        host.StepFrames(3);

        // A counter in the upper right of the game canvas, where the coins go.
        IView* canvas = ViewGameContextExtension::GameCanvas(game);
        if (canvas == nullptr) return Fail("no game canvas");
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("BenchCounter");
        object->transform().SetParent(&canvas->gameObject().transform(), false);
        counter_ = &CurrencyUiView::Build(*object);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform()))
            rect->SetAnchoredPosition({400.0f, 800.0f});
        // Two lives of five: the recharge timer runs.
        game.ReplaceLife(2);
        host.StepFrames(3);
        if (!game.hasLifeTimer()) return Fail("the life timer does not run");
        for (FlyingCurrencyView* view : engine::GameObject::FindObjectsOfType<FlyingCurrencyView>()) layer_ = view;
        if (layer_ == nullptr) return Fail("no flying-coin layer");
        return true;
    }

    void Stop() { shipped_.Shutdown(); }

    bool Running() const { return !layer_->Flights().empty() && counter_->CountTween().IsActive(); }

    // A collect of `coins` from the lower left, and the frame that starts its flight. Untimed.
    void Collect(int coins) {
        GameContextCurrencyExtensions::CollectCurrencyAt(*Contexts::sharedInstance().game, "GC",
                                                         engine::Vector2(120.0f, 200.0f), coins);
    }

    int cells() const { return cells_; }

private:
    bool Fail(const char* why) {
        std::fprintf(stderr, "bench_economy: %s\n", why);
        return false;
    }

    int LargestLevel() { return bench::ShippedGame::LargestLevel(cells_); }

    bench::ShippedGame shipped_;
    CurrencyUiView* counter_ = nullptr;
    FlyingCurrencyView* layer_ = nullptr;
    int cells_ = 0;
};

Game* g_game = nullptr;

struct Samples {
    std::vector<double> seconds;
    std::vector<long long> allocations;
    long long total = 0;
    long long frames = 0;

    Samples() {
        seconds.reserve(1 << 16);
        allocations.reserve(1 << 16);
    }
    void Add(double s, long long made) {
        total += made;
        ++frames;
        if (seconds.size() < seconds.capacity()) {
            seconds.push_back(s);
            allocations.push_back(made);
        }
    }
    void Report(benchmark::State& state) {
        if (!seconds.empty()) {
            std::sort(seconds.begin(), seconds.end());
            std::sort(allocations.begin(), allocations.end());
            state.counters["frame_median_us"] = seconds[seconds.size() / 2] * 1e6;
            state.counters["frame_median_allocs"] = static_cast<double>(allocations[allocations.size() / 2]);
        }
        state.counters["allocs/frame"] = frames ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
        state.counters["cells"] = g_game->cells();
    }
};

double TimedFrame(long long& made) {
    const long long before = g_allocations.load();
    const auto start = Clock::now();
    engine::FrameHost::Instance().Step(kFrame);
    const auto end = Clock::now();
    made = g_allocations.load() - before;
    return std::chrono::duration<double>(end - start).count();
}

// A frame with a flight of ten coins in the air, the counter counting and the life timer ticking.
void BM_FrameWhileCoinsFly(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    Samples samples;
    for (auto _ : state) {
        while (!g_game->Running()) {
            g_game->Collect(250);
            host.Step(kFrame);
        }
        long long made = 0;
        const double seconds = TimedFrame(made);
        state.SetIterationTime(seconds);
        samples.Add(seconds, made);
    }
    samples.Report(state);
}
BENCHMARK(BM_FrameWhileCoinsFly)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The frame that turns a collect into a new flight of ten coins (its bookkeeping and pooled particles).
void BM_FrameStartingAFlight(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    Samples samples;
    for (auto _ : state) {
        host.StepFrames(70);  // the last flight lands
        g_game->Collect(250);
        long long made = 0;
        const double seconds = TimedFrame(made);
        state.SetIterationTime(seconds);
        samples.Add(seconds, made);
    }
    samples.Report(state);
}
BENCHMARK(BM_FrameStartingAFlight)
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
