// Frame host costs: a steady frame over many behaviours, and instantiating/destroying object trees.

#include <benchmark/benchmark.h>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Times a frame step over many behaviours, the cloning and destroying of small object trees, and
// saving integer keys to a preferences store. The first two share the one frame host, so each
// resets the engine's static state before building its scene and again after timing. The behaviour
// they attach only increments a counter, which keeps its own work small beside the host's.
class Counter : public engine::Cloneable<Counter, engine::Behaviour> {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void SteadyFrame(benchmark::State& state) {
    // The library may call this function several times per argument while it settles the iteration
    // count, so setup must not build on an earlier call's objects.
    engine::StaticReset::RunAll();
    auto& host = engine::FrameHost::Instance();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("cell")->AddComponent<Counter>();
    host.AddTweenHook([](float, float) {});
    host.AddRenderHook([] {});
    // One untimed step keeps first-frame work out of the loop.
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * count);
    engine::StaticReset::RunAll();
}
BENCHMARK(SteadyFrame)->Arg(100)->Arg(1000)->Arg(10000);

void InstantiateAndDestroyTree(benchmark::State& state) {
    engine::StaticReset::RunAll();
    auto& host = engine::FrameHost::Instance();
    auto* templ = engine::GameObject::Create("cell");
    templ->AddComponent<Counter>();
    // With the root this makes five objects and five behaviours per tree, so an argument of 100
    // clones 500 objects per iteration, though items count trees.
    for (int i = 0; i < 4; ++i) {
        auto* part = engine::GameObject::Create("part");
        part->AddComponent<Counter>();
        part->transform().SetParent(&templ->transform());
    }
    auto* board = engine::GameObject::Create("board");
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) engine::GameObject::Instantiate(*templ, &board->transform());
        // This walk relies on Destroy leaving the child list unchanged until the loop ends.
        for (engine::Transform* child : board->transform().children()) engine::Object::Destroy(&child->gameObject());
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::StaticReset::RunAll();
}
BENCHMARK(InstantiateAndDestroyTree)->Arg(100)->Arg(1000);

void PrefsSave(benchmark::State& state) {
    engine::Console::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        engine::PlayerPrefsStore store(dir / "prefs.sqlite");
        const int count = static_cast<int>(state.range(0));
        int round = 0;
        for (auto _ : state) {
            // Adding the round changes every value each time: key 3 gets 3, then 4.
            for (int i = 0; i < count; ++i) store.SetInt("Game.Key." + std::to_string(i), round + i);
            benchmark::DoNotOptimize(store.Save());
            ++round;
        }
        state.SetItemsProcessed(state.iterations() * count);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(PrefsSave)->Arg(10)->Arg(1000);

}  // namespace
