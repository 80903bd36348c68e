// The whole game on the first board with the tutorial hand looping over its next solution cell: frames of
// every app system while the hand presses and lifts, before any tap.
//
// One game runs for the whole program over the shipped data and a fresh preferences store (the first level,
// which shows the hand), on a stepped clock of 1/60 s. Allocations are counted over the measured frames only.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "common/CountingAllocator.hpp"
#include "common/FrameSamples.hpp"
#include "common/ShippedGame.hpp"

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "puzzle/tutorial/TutorialView.hpp"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = bench::ShippedGame::kFrame;

// The game's tutorial view (not its template) while its hand is animating, or null.
Qor::TutorialView* AnimatingHand() {
    for (Qor::TutorialView* view : engine::GameObject::FindObjectsOfType<Qor::TutorialView>())
        if (view->hand() != nullptr && view->visible() && view->isAnimating()) return view;
    return nullptr;
}

void BM_FrameWithTutorialHand(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    for (int i = 0; i < 900 && AnimatingHand() == nullptr; ++i) host.Step(kFrame);
    if (AnimatingHand() == nullptr) {
        state.SkipWithError("the tutorial hand does not animate");
        return;
    }
    host.StepFrames(60);
    bench::FrameSamples samples;
    bool looping = true;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        host.Step(kFrame);
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        samples.Add(seconds, g_allocations.load() - before);
        looping = looping && AnimatingHand() != nullptr;
    }
    if (!looping) state.SkipWithError("the hand stopped during the measured frames");
    samples.Report(state);
}
BENCHMARK(BM_FrameWithTutorialHand)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::ShippedGame game;
    if (!game.Boot("bench-play-tutorial")) return 1;
    if (!bench::ShippedGame::StartRound()) {
        std::fprintf(stderr, "bench_play_tutorial: the game did not start\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    game.Shutdown();
    return 0;
}
