// Speed of the generated data model on its hot paths: typed accessors on entities, unique accessors on the
// context (cached group, no hashing), and one frame of event dispatch to listeners. Steady-state frames must not
// allocate: the "allocs/iter" counter shows it.

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "events/game/GameEventSystemClasses.hpp"
#include "events/game/GameListeners.hpp"
#include "model/Contexts.hpp"
#include "../common/CountingAllocator.hpp"

namespace {

using namespace corvane;

struct Listener final : IAnyCurrentLevelListener {
    void OnAnyCurrentLevel(GameEntity&, int32_t value) override { sum += value; }
    long long sum = 0;
};

// Replace a value and toggle a flag on many entities through the generated accessors.
void BM_EntityAccessors(benchmark::State& state) {
    Contexts contexts;
    std::vector<GameEntity*> entities;
    for (int i = 0; i < 1000; ++i) entities.push_back(contexts.game->CreateEntity());
    int v = 0;
    for (auto _ : state) {
        for (GameEntity* e : entities) {
            e->ReplaceQorOccupation(++v, nullptr);
            e->isQorHint(!e->isQorHint());
        }
        benchmark::DoNotOptimize(v);
    }
    const long long before = g_allocations.load();
    for (GameEntity* e : entities) e->ReplaceQorOccupation(++v, nullptr);
    state.counters["allocs/iter"] = static_cast<double>(g_allocations.load() - before);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EntityAccessors);

// Read a unique component through the context: a cached group, no hashing.
void BM_UniqueContextRead(benchmark::State& state) {
    Contexts contexts;
    contexts.game->SetCurrentLevel(3);
    long long sum = 0;
    for (auto _ : state) {
        sum += contexts.game->currentLevel().Value;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_UniqueContextRead);

// One frame: N entities change CurrentLevel, 8 listener entities with 4 listeners each hear every change.
void BM_AnyEventFrame(benchmark::State& state) {
    Contexts contexts;
    AnyCurrentLevelEventSystem system(contexts);
    std::vector<Listener> listeners(32);
    for (int h = 0; h < 8; ++h) {
        GameEntity* holder = contexts.game->CreateEntity();
        for (int l = 0; l < 4; ++l) holder->AddAnyCurrentLevelListener(&listeners[static_cast<std::size_t>(h * 4 + l)]);
    }
    std::vector<GameEntity*> changed;
    for (int i = 0; i < state.range(0); ++i) changed.push_back(contexts.game->CreateEntity());
    auto frame = [&](int v) {
        for (GameEntity* e : changed) e->ReplaceCurrentLevel(v);
        static_cast<ecs::IExecuteSystem&>(system).Execute();
    };
    int v = 0;
    frame(++v);  // warm the pools and buffers
    for (auto _ : state) frame(++v);
    const long long before = g_allocations.load();
    frame(++v);
    state.counters["allocs/iter"] = static_cast<double>(g_allocations.load() - before);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 32);
}
BENCHMARK(BM_AnyEventFrame)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
