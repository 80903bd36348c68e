#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "services/geometry/TweenBezierExtensions.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/TweenManager.hpp"
#include "tween/Tweens.hpp"

// The replaced global new and delete below pair malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Counts heap allocations so the benchmarks can report how many a frame makes (steady state: none).
namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void Clean() {
    engine::StaticReset::RunAll();
    tween::TweenManager::Instance().Reset();
}

// `range(0)` endless float tweens advanced one frame per iteration.
void BM_RunningFloatTweens(benchmark::State& state) {
    Clean();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        tween::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 1.0f + 0.001f * i)
            .SetLoops(-1, tween::LoopType::Yoyo);
    }
    tween::Tweens::Update(1 / 60.0f);
    long long before = allocations.load();
    for (auto _ : state) {
        tween::Tweens::Update(1 / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * count);
    Clean();
}
BENCHMARK(BM_RunningFloatTweens)->Arg(1000)->Arg(10000);

// Advances `count` running tweens one frame per iteration, with the allocations a frame makes.
void RunFrames(benchmark::State& state, int count) {
    tween::Tweens::Update(1 / 60.0f);
    long long before = allocations.load();
    for (auto _ : state) tween::Tweens::Update(1 / 60.0f);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * count);
    Clean();
}

// Scale tweens on transforms (no getter/setter functions).
void BM_RunningTransformTweens(benchmark::State& state) {
    Clean();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* object = engine::GameObject::Create("cell");
        tween::DOScale(object->transform(), 2, 1).SetLoops(-1, tween::LoopType::Yoyo);
    }
    RunFrames(state, count);
}
BENCHMARK(BM_RunningTransformTweens)->Arg(1000);

// Objects moving along cubic Bézier curves (endless, back and forth): one frame of `range(0)` moves.
void BM_RunningBezierMoves(benchmark::State& state) {
    Clean();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* object = engine::GameObject::Create("coin");
        const float x = static_cast<float>(i % 40);
        corvane::TweenBezierExtensions::DOBezierMove(object->transform(), {x, 0, 0}, {x, 4, 0}, {x + 3, 4, 0},
                                                     {x + 3, 0, 0}, 1.0f)
            .SetLoops(-1, tween::LoopType::Yoyo);
    }
    RunFrames(state, count);
}
BENCHMARK(BM_RunningBezierMoves)->Arg(1000);

// Occupied board cells breathing: each an endless sequence of two scale tweens (deeper, then back), begun a
// frame apart so the sequences are at different items. One frame of `range(0)` sequences.
void BM_RunningBreathingSequences(benchmark::State& state) {
    Clean();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* object = engine::GameObject::Create("cell");
        tween::Sequence breathe = tween::Tweens::NewSequence();
        breathe.Append(tween::DOScaleZ(object->transform(), 3.0f, 1.0f).SetEase(tween::Ease::InOutQuad));
        breathe.Append(tween::DOScaleZ(object->transform(), 1.0f, 1.0f).SetEase(tween::Ease::InOutQuad));
        breathe.SetLoops(-1);
        breathe.Goto(static_cast<float>(i % 120) / 60.0f, true);
    }
    RunFrames(state, count);
}
BENCHMARK(BM_RunningBreathingSequences)->Arg(140)->Arg(1000);

// Create and kill churn: every iteration makes 100 short tweens and a sequence, runs a frame, kills them.
void BM_CreateKillChurn(benchmark::State& state) {
    Clean();
    float value = 0;
    auto get = [&value] { return value; };
    auto set = [&value](float x) { value = x; };
    std::vector<tween::Tween> handles;
    handles.reserve(101);
    long long before = allocations.load();
    for (auto _ : state) {
        handles.clear();
        for (int i = 0; i < 100; ++i) handles.push_back(tween::Tweens::To(get, set, 1, 0.5f));
        tween::Sequence s = tween::Tweens::NewSequence();
        s.Append(tween::Tweens::To(get, set, 2, 0.2f))
            .AppendInterval(0.1f)
            .Append(tween::Tweens::To(get, set, 0, 0.2f));
        handles.push_back(s);
        tween::Tweens::Update(1 / 60.0f);
        for (auto& h : handles) h.Kill();
        tween::Tweens::Update(1 / 60.0f);
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["pooled"] = static_cast<double>(tween::TweenManager::Instance().PooledCount());
    Clean();
}
BENCHMARK(BM_CreateKillChurn);

// The end of a round on the largest board: one sequence of four (a wait, two colour moves and a haptic call
// between them) for each of 140 cells, made in one frame and played out; what making them costs, and what
// they allocate in steady state (their items share one list that a reused sequence keeps).
void BM_EndSweepSequences(benchmark::State& state) {
    Clean();
    std::vector<float> colors(140, 0.0f);
    std::vector<tween::Sequence> sweeps(140);
    int impacts = 0;
    auto sweep = [&] {
        for (std::size_t i = 0; i < sweeps.size(); ++i) {
            float* c = &colors[i];
            sweeps[i].Kill(false);
            sweeps[i] = tween::Tweens::NewSequence();
            sweeps[i].AppendInterval(static_cast<float>(i % 14) * 0.1f);
            sweeps[i].Append(tween::Tweens::Virtual(0.0f, 1.0f, 0.2f, [c](float v) { *c = v; }));
            sweeps[i].AppendCallback([&impacts] { ++impacts; });
            sweeps[i].Append(tween::Tweens::Virtual(1.0f, 0.0f, 0.2f, [c](float v) { *c = v; }));
        }
    };
    auto playOut = [] {
        for (int frame = 0; frame < 120; ++frame) tween::Tweens::Update(1 / 60.0f);
    };
    sweep();  // the pool grows once
    playOut();
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        sweep();
        tween::Tweens::Update(1 / 60.0f);
        allocated += allocations.load() - before;
        state.PauseTiming();
        playOut();
        state.ResumeTiming();
    }
    state.counters["allocs/round"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(impacts);
    Clean();
}
BENCHMARK(BM_EndSweepSequences)->Unit(benchmark::kMicrosecond);

// Delayed calls created and fired.
void BM_DelayedCalls(benchmark::State& state) {
    Clean();
    int fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) tween::Tweens::DelayedCall(0.01f, [&fired] { ++fired; });
        tween::Tweens::Update(1 / 60.0f);
    }
    benchmark::DoNotOptimize(fired);
    Clean();
}
BENCHMARK(BM_DelayedCalls);

}  // namespace
