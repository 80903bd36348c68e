/*
 * Times small service calls in isolation: random draws, an in-place shuffle, a log line and the
 * formatting of one. Objects are built before the loops, so their construction stays out of the
 * figures, and the random services all start from the same fixed argument.
 */
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "engine/Console.hpp"
#include "services/helpers/IListExtensions.hpp"
#include "services/logging/ConsoleAppender.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/random/RandomService.hpp"

namespace {

void RandomInt(benchmark::State& state) {
    corvane::RandomService random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.Int(0, 1000));
    }
}
BENCHMARK(RandomInt);

void RandomFloatRange(benchmark::State& state) {
    corvane::RandomService random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.Float(-1.0f, 1.0f));
    }
}
BENCHMARK(RandomFloatRange);

void ShuffleList(benchmark::State& state) {
    corvane::RandomService random(1);
    std::vector<int> list(static_cast<std::size_t>(state.range(0)));
    std::iota(list.begin(), list.end(), 0);
    for (auto _ : state) {
        // Each pass shuffles the order the previous one left; refilling the list here would add
        // its cost to the measurement.
        corvane::IListExtensions::Shuffle(list, &random);
        benchmark::ClobberMemory();
    }
    // Counts elements rather than shuffles, so the rates for 16 and 1024 entries can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShuffleList)->Arg(16)->Arg(1024);

// A named-logger line while no appender is installed: the cost every early line pays.
void LogLineWithoutAppender(benchmark::State& state) {
    corvane::LibraryLogger logger("Bench");
    for (auto _ : state) {
        logger.Info("a line that goes nowhere");
    }
}
BENCHMARK(LogLineWithoutAppender);

void FormatLine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            corvane::ConsoleAppender::Format("NetworkingExtensions", corvane::LogLevel::Warn, "no connection"));
    }
}
BENCHMARK(FormatLine);

}  // namespace
