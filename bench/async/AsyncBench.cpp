// Costs of the per-frame paths of the asynchronous runtime and of raising events.
#include "async/Async.hpp"
#include "events/Event.hpp"
#include "events/ThreadSafeEvent.hpp"

#include <benchmark/benchmark.h>

#include <vector>

using namespace async;

namespace {

// One Pump with `range(0)` coroutines each awaiting Yield every frame.
void BM_PumpYieldingCoroutines(benchmark::State& state) {
    auto& scheduler = Scheduler::Main();
    scheduler.Reset();
    long frames = 0;
    auto loop = [&frames]() -> Task<void> {
        for (;;) {
            ++frames;
            co_await Yield();
        }
    };
    std::vector<Task<void>> loops;
    for (int i = 0; i < state.range(0); ++i) loops.push_back(loop());
    for (auto _ : state) scheduler.Pump();
    benchmark::DoNotOptimize(frames);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    scheduler.Reset();
}
BENCHMARK(BM_PumpYieldingCoroutines)->Arg(1)->Arg(100)->Arg(1000);

// Start a coroutine that awaits a completion source, then complete it on the main thread.
void BM_AwaitAndCompleteOnMainThread(benchmark::State& state) {
    auto& scheduler = Scheduler::Main();
    scheduler.Reset();
    auto awaiter = [](Task<int> task) -> Task<int> { co_return co_await task + 1; };
    for (auto _ : state) {
        CompletionSource<int> source;
        auto task = awaiter(source.Task());
        source.SetResult(1);
        benchmark::DoNotOptimize(task.Result());
    }
    scheduler.Reset();
}
BENCHMARK(BM_AwaitAndCompleteOnMainThread);

template <typename EventType>
void BM_Raise(benchmark::State& state) {
    EventType event;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) event.Subscribe([&sum](int n) { sum += n; });
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_Raise, events::Event<int>)->Arg(1)->Arg(8);
BENCHMARK_TEMPLATE(BM_Raise, events::ThreadSafeEvent<int>)->Arg(1)->Arg(8);

}  // namespace
