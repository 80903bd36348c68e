// Speed of the entity-component framework on the three shapes of work the game does most: making and
// destroying many entities, replacing a component on many entities each frame with a reactive system
// reading them, and walking a group; beside them a plain loop over the same components as the yardstick of the
// walk, and the memory an entity with two components costs in a small context and in the generated Game context.

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ecs/Ecs.hpp"
#include "model/Contexts.hpp"
#include "../common/CountingAllocator.hpp"

namespace {

struct Position : ecs::IComponent {
    int x = 0;
    int y = 0;
};
struct Velocity : ecs::IComponent {
    int dx = 0;
};

constexpr int kPosition = 0;
constexpr int kVelocity = 1;
constexpr int kTotal = 8;  // a few unused indices, as real contexts have

class BenchEntity : public ecs::Entity {
public:
    void AddPosition(int x, int y) {
        auto* c = CreateComponent<Position>(kPosition);
        c->x = x;
        c->y = y;
        AddComponent(kPosition, c);
    }
    // As the generated model replaces a component.
    void ReplacePosition(int x, int y) {
        ReplaceComponentWith<Position>(kPosition, [&](Position& c) {
            c.x = x;
            c.y = y;
        });
    }
    void AddVelocity(int dx) {
        auto* c = CreateComponent<Velocity>(kVelocity);
        c->dx = dx;
        AddComponent(kVelocity, c);
    }
    const Position& position() const { return *GetComponent<Position>(kPosition); }
    const Velocity& velocity() const { return *GetComponent<Velocity>(kVelocity); }
};

class BenchContext : public ecs::Context<BenchEntity> {
public:
    BenchContext()
        : Context(kTotal, 0, ecs::ContextInfo{"Bench", {}, {}}, ecs::SafeAERC::Factory(),
                  [] { return std::make_unique<BenchEntity>(); }) {}
};

class ReadPositions : public ecs::ReactiveSystem<BenchEntity> {
    ECS_SYSTEM_NAME("Bench.ReadPositions")
public:
    explicit ReadPositions(BenchContext& ctx) : ReactiveSystem(ctx, ecs::Matcher::AllOf({kPosition}).Added()) {}
    long long sum = 0;

protected:
    bool Filter(BenchEntity& e) override { return e.HasComponent(kPosition); }
    void Execute(std::vector<BenchEntity*>& entities) override {
        for (BenchEntity* e : entities) sum += e->position().x;
    }
};

// (a) create 100,000 entities with two components, then destroy them all.
void BM_CreateDestroy100k(benchmark::State& state) {
    const bool withGroup = state.range(0) != 0;
    BenchContext ctx;
    if (withGroup) ctx.GetGroup(ecs::Matcher::AllOf({kPosition, kVelocity}));
    std::vector<BenchEntity*> made;
    made.reserve(100000);
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            BenchEntity* e = ctx.CreateEntity();
            e->AddPosition(i, i);
            e->AddVelocity(1);
            made.push_back(e);
        }
        for (BenchEntity* e : made) e->Destroy();
        made.clear();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_CreateDestroy100k)->Arg(0)->Arg(1)->ArgName("group")->Unit(benchmark::kMillisecond);

// (b) one frame: replace Position on 10,000 entities, then a reactive system collects and reads them.
// The 1,000-entity run shows the cost per entity when everything stays in the core's caches.
void BM_ReplaceReactive(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchContext ctx;
    ReadPositions system(ctx);
    ecs::IExecuteSystem& run = system;
    std::vector<BenchEntity*> entities;
    for (int i = 0; i < count; ++i) {
        BenchEntity* e = ctx.CreateEntity();
        e->AddPosition(i, 0);
        entities.push_back(e);
    }
    // Warm-up frames grow every buffer to its steady size.
    for (int frame = 0; frame < 3; ++frame) {
        for (BenchEntity* e : entities) e->ReplacePosition(frame, 0);
        run.Execute();
    }
    const long long before = g_allocations.load();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (BenchEntity* e : entities) e->ReplacePosition(frame, 0);
        run.Execute();
    }
    const long long allocations = g_allocations.load() - before;
    benchmark::DoNotOptimize(system.sum);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReplaceReactive)->Arg(10000)->Arg(1000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

// (c) walk a two-component group, reading both components; `walk` returns the sum of x * dx over the members.
template <class Walk>
void IterateGroup(benchmark::State& state, Walk walk) {
    const int count = static_cast<int>(state.range(0));
    BenchContext ctx;
    auto& group = ctx.GetGroup(ecs::Matcher::AllOf({kPosition, kVelocity}));
    for (int i = 0; i < count; ++i) {
        BenchEntity* e = ctx.CreateEntity();
        e->AddPosition(i, 0);
        e->AddVelocity(2);
    }
    const long long before = g_allocations.load();
    for (auto _ : state) {
        long long sum = walk(group);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocs_per_iteration"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}

// The way hot loops walk a group.
void BM_IterateGroup(benchmark::State& state) {
    IterateGroup(state, [](ecs::Group<BenchEntity>& group) {
        long long sum = 0;
        group.Each<const Position, const Velocity>(
            kPosition, kVelocity,
            [&sum](BenchEntity&, const Position& p, const Velocity& v) { sum += static_cast<long long>(p.x) * v.dx; });
        return sum;
    });
}
BENCHMARK(BM_IterateGroup)->Arg(10000)->Arg(1000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

// Through the group's snapshot and the entities' checked accessors.
void BM_IterateGroupSnapshot(benchmark::State& state) {
    IterateGroup(state, [](ecs::Group<BenchEntity>& group) {
        long long sum = 0;
        for (BenchEntity* e : group.GetEntities()) sum += static_cast<long long>(e->position().x) * e->velocity().dx;
        return sum;
    });
}
BENCHMARK(BM_IterateGroupSnapshot)->Arg(10000)->Arg(1000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

// (c') the yardstick of (c): the same sum over the same components held side by side in plain arrays.
void BM_IteratePlainLoop(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Position> positions(count);
    std::vector<Velocity> velocities(count);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i].x = static_cast<int>(i);
        velocities[i].dx = 2;
    }
    for (auto _ : state) {
        long long sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum += static_cast<long long>(positions[i].x) * velocities[i].dx;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}
BENCHMARK(BM_IteratePlainLoop)->Arg(10000)->Arg(1000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

// (d) memory: the bytes in use per entity with two components, everything the context holds for it included
// (entity object, component instances, slots, member sets), in a context of 8 component indices with and
// without a group over both components.
constexpr int kMemoryEntities = 10000;

void BM_MemoryPerEntity8(benchmark::State& state) {
    const bool withGroup = state.range(0) != 0;
    double perEntity = 0;
    for (auto _ : state) {
        BenchContext ctx;
        if (withGroup) ctx.GetGroup(ecs::Matcher::AllOf({kPosition, kVelocity}));
        const long long before = g_liveBytes.load();
        for (int i = 0; i < kMemoryEntities; ++i) {
            BenchEntity* e = ctx.CreateEntity();
            e->AddPosition(i, i);
            e->AddVelocity(1);
        }
        perEntity = static_cast<double>(g_liveBytes.load() - before) / kMemoryEntities;
    }
    state.counters["bytes_per_entity"] = perEntity;
}
BENCHMARK(BM_MemoryPerEntity8)->Arg(0)->Arg(1)->ArgName("group")->Iterations(3)->Unit(benchmark::kMillisecond);

// The same in the generated Game context (301 component indices) with the groups and indices the data model
// sets up, the entities holding a grid cell and a flip count.
void BM_MemoryPerEntityGame(benchmark::State& state) {
    double perEntity = 0;
    for (auto _ : state) {
        corvane::Contexts contexts;
        const long long before = g_liveBytes.load();
        for (int i = 0; i < kMemoryEntities; ++i) {
            corvane::GameEntity* e = contexts.game->CreateEntity();
            e->AddQorGridCell(engine::Vector2Int{i, i});
            e->AddQorFlipCount(i);
        }
        perEntity = static_cast<double>(g_liveBytes.load() - before) / kMemoryEntities;
    }
    state.counters["bytes_per_entity"] = perEntity;
}
BENCHMARK(BM_MemoryPerEntityGame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
