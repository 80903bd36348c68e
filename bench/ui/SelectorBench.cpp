// The level selector over every shipped level: whole frames of the game while the open selector scrolls by
// the mouse wheel from one end of its list to the other and back, its cells reused as rows pass. The first
// show's cell count (only the rows in view plus the margins) is reported beside the list's item count.
//
// One game runs for the whole program over the shipped data and a scratch preferences store, on a stepped
// clock of 1/60 s, with every normal level reached. Allocations are counted over the measured frames only.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "common/CountingAllocator.hpp"
#include "common/FrameSamples.hpp"
#include "common/ShippedGame.hpp"

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "puzzle/selector/LevelSelectorActions.hpp"
#include "puzzle/selector/LevelSelectorView.hpp"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = bench::ShippedGame::kFrame;

Qor::LevelSelectorView* OpenSelector() {
    auto* view = engine::GameObject::FindObjectOfType<Qor::LevelSelectorView>();
    return view != nullptr && view->gameObject().activeInHierarchy() ? view : nullptr;
}

bool Settled(Qor::LevelSelectorView* view) {
    return view != nullptr && view->isCellCreated() && !view->scrollRect()->isScrollingToCell();
}

int g_firstShowCells = 0;
int g_items = 0;

bool OpenOverLastLevel() {
    auto& host = engine::FrameHost::Instance();
    if (!bench::ShippedGame::StartRound()) return false;
    LevelService::StartLevel(LevelService::LevelCount() - 1);
    host.StepFrames(120);
    Qor::LevelSelectorActions::Open(Contexts::sharedInstance());
    Qor::LevelSelectorView* view = nullptr;
    for (int i = 0; i < 1200 && !Settled(view = OpenSelector()); ++i) host.Step();
    if (!Settled(view)) return false;
    g_firstShowCells = view->scrollRect()->createdCellCount();
    g_items = view->scrollRect()->totalCount;
    return true;
}

// One wheel turn a frame at the list's middle; the direction turns where the list stops moving.
void BM_SelectorScrollFrame(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    Qor::LevelSelectorView* view = OpenSelector();
    if (!Settled(view)) {
        state.SkipWithError("the level selector is not open");
        return;
    }
    engine::LoopScrollRect& list = *view->scrollRect();
    const engine::Vector2 at(static_cast<float>(engine::Screen::width()) * 0.5f,
                             static_cast<float>(engine::Screen::height()) * 0.45f);
    float direction = 1.0f;  // towards the start: the first show scrolled to the highest level, near the end
    bench::FrameSamples samples;
    long long turns = 0;
    for (auto _ : state) {
        const float before = list.scrolledDistance();
        const long long made = g_allocations.load();
        const auto start = Clock::now();
        engine::PointerInput::InjectScroll(at, {0.0f, direction});
        host.Step(kFrame);
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        samples.Add(seconds, g_allocations.load() - made);
        if (list.scrolledDistance() == before) {
            direction = -direction;
            ++turns;
        }
    }
    samples.Report(state);
    state.counters["cells"] = list.createdCellCount();
    state.counters["first_show_cells"] = g_firstShowCells;
    state.counters["items"] = g_items;
    state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_SelectorScrollFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::ShippedGame game;
    if (!game.Boot("bench-ui-selector")) return 1;
    if (!OpenOverLastLevel()) {
        std::fprintf(stderr, "bench_ui_selector: the level selector did not open\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    game.Shutdown();
    return 0;
}
