// The skins in the shipped game, one game for the whole program on a stepped clock of 1/60 s:
// - opening the skin screen with the shipped catalogue (every page, tab and cell is built): the frames from
//   the skin button's request until the screen stands, timed together;
// - the skin feature at rest: its systems run once more in a frame where nothing about skins changes, with
//   the allocations they make;
// - switching the block skin on the largest shipped board: the frame in which every block takes the new
//   skin's colours and meshes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/CountingAllocator.hpp"
#include "common/ShippedGame.hpp"

#include "app/features/IGame.hpp"
#include "app/systems/Feature.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "level/LevelService.hpp"
#include "meta/skins/SkinFeature.hpp"
#include "meta/skins/SkinScreenView.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

bench::ShippedGame* g_shipped = nullptr;
int g_cells = 0;

// The skin feature in the active game's feature tree, or null.
Systems* FindSkinFeature(Systems& container) {
    for (const auto& system : container.AllSystems()) {
        if (dynamic_cast<SkinFeature*>(system.get()) != nullptr) return dynamic_cast<Systems*>(system.get());
        if (auto* nested = dynamic_cast<Systems*>(system.get()))
            if (Systems* found = FindSkinFeature(*nested)) return found;
    }
    return nullptr;
}

SkinScreenView* OpenScreen() {
    for (engine::GameObject* object : engine::GameObject::All())
        if (object->activeInHierarchy())
            if (auto* screen = object->GetComponent<SkinScreenView>(); screen != nullptr && screen->pageCount() > 0)
                return screen;
    return nullptr;
}

void BM_OpenSkinScreen(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    GameContext& game = *Contexts::sharedInstance().game;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        ViewGameContextExtension::CreateGamePopup(game, &Assets::CatalogCollection()->Skin.SkinScreenRef, true);
        SkinScreenView* screen = nullptr;
        for (int i = 0; i < 30 && screen == nullptr; ++i) {
            host.Step();
            screen = OpenScreen();
        }
        const auto end = Clock::now();
        allocations += g_allocations.load() - before;
        if (screen == nullptr) {
            state.SkipWithError("the skin screen did not open");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        state.counters["pages"] = screen->pageCount();
        // Closed untimed; the next open builds it again.
        if (GameEntity* entity = screen->LinkedEntity()) entity->isDestroyed(true);
        for (int i = 0; i < 60 && OpenScreen() != nullptr; ++i) host.Step();
        host.StepFrames(2);
    }
    state.counters["allocs/open"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenSkinScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

void BM_SkinFeatureAtRest(benchmark::State& state) {
    Contexts& contexts = Contexts::sharedInstance();
    AppEntity* active = contexts.app->activeGameEntity();
    IGame* module = active != nullptr && active->hasGame() ? active->game().Game : nullptr;
    std::shared_ptr<Feature> tree = module != nullptr ? module->ViewBarrierSystems() : nullptr;
    Systems* skins = tree != nullptr ? FindSkinFeature(*tree) : nullptr;
    if (skins == nullptr) {
        state.SkipWithError("no skin feature in the game's tree");
        return;
    }
    engine::FrameHost::Instance().StepFrames(30);  // nothing about skins is pending
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        skins->Execute();
        skins->Cleanup();
        allocations += g_allocations.load() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkinFeatureAtRest)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_SwitchBlockSkin(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    GameContext& game = *Contexts::sharedInstance().game;
    const std::vector<std::string> skins = {"Placeable.Classic", "Placeable.Candy"};
    for (const std::string& id : skins)
        if (GameEntity* skin = game.GetEntityWithSkinId(id)) skin->isSkinUnlocked(true);
    host.StepFrames(5);
    std::size_t next = 0;
    long long allocations = 0;
    for (auto _ : state) {
        GameEntity* selection = game.GetEntityWithSkinSelected("Placeable");
        if (selection == nullptr) {
            state.SkipWithError("no block skin selected");
            return;
        }
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        selection->ReplaceSkinSelected("Placeable", skins[next], "Manual");
        host.Step();
        const auto end = Clock::now();
        allocations += g_allocations.load() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        next = 1 - next;
        state.PauseTiming();
        host.StepFrames(2);
        state.ResumeTiming();
    }
    state.counters["cells"] = g_cells;
    state.counters["allocs/switch"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwitchBlockSkin)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::ShippedGame shipped;
    if (!shipped.Boot("bench-skins") || !bench::ShippedGame::StartRound()) {
        std::fprintf(stderr, "bench_skins: the game did not start\n");
        return 1;
    }
    g_shipped = &shipped;
    // The largest board stands, untapped.
    const int level = bench::ShippedGame::LargestLevel(g_cells);
    LevelService::StartLevel(level);
    engine::FrameHost::Instance().StepFrames(90);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_shipped = nullptr;
    shipped.Shutdown();
    return 0;
}
