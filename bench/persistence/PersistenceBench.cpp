/*
 * Times the stored user data at three levels: saving a few changed values, reading one value and
 * taking currency from a wallet. Each benchmark builds its own chain of store, preferences and
 * user data over a file that BenchFile has just cleared, and fills it before the timed loop. No
 * state passes between the benchmarks.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/PlayerPrefsStore.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/QorUserData.hpp"
#include "services/wallet/LocalWallet.hpp"

namespace {

// The process id in the directory name keeps concurrent runs apart. The "-wal" and "-shm" files
// are SQLite's companions to the database; a leftover log must not meet a new database of the same
// name, so all three go.
std::filesystem::path BenchFile(const char* name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("corvane-bench-persistence-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / name;
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    return file;
}

// One frame of a running game: ten values of a store of 1,000 keys change, then the frame's save.
void BM_SaveTenChangedOfThousandKeys(benchmark::State& state) {
    engine::PlayerPrefsStore store(BenchFile("save.sqlite"));
    // Locals are destroyed in reverse order, so the store outlives the preferences and user data
    // built on it.
    corvane::StavoPlayerPrefs prefs(store);
    corvane::QorUserData data(prefs, nullptr, &store);
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("Game.Key." + std::to_string(i));
        data.SetInt(keys.back(), i, true);
    }
    // Handles the thousand initial writes here, so that the first timed Update does not carry
    // them.
    data.Update();
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        for (int j = 0; j < 10; ++j)
            data.SetInt(keys[static_cast<std::size_t>((round * 37 + j * 101) % 1000)], round, true);
        data.Update();
    }
    // Items are values written, ten to a frame, not frames.
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_SaveTenChangedOfThousandKeys)->Unit(benchmark::kMicrosecond);

// Reads of present keys, as the features' user-data-loaded systems do them.
void BM_ReadPresentInts(benchmark::State& state) {
    engine::PlayerPrefsStore store(BenchFile("read.sqlite"));
    corvane::StavoPlayerPrefs prefs(store);
    corvane::QorUserData data(prefs, nullptr, &store);
    for (int i = 0; i < 1000; ++i) data.SetInt("Game.Key." + std::to_string(i), i, false);
    // Built outside the loop, so the string's construction is not timed.
    const std::string key = "Game.Key.500";
    for (auto _ : state) benchmark::DoNotOptimize(data.GetInt(key));
}
BENCHMARK(BM_ReadPresentInts);

// A wallet take: two writes and the callback.
void BM_WalletTake(benchmark::State& state) {
    engine::PlayerPrefsStore store(BenchFile("wallet.sqlite"));
    corvane::StavoPlayerPrefs prefs(store);
    corvane::QorUserData data(prefs, nullptr, &store);
    corvane::LocalWallet wallet(data, std::vector<std::string>{"GC"});
    wallet.LoadWallet();
    // Fits in 32 signed bits and, at 1 per iteration, covers two billion takes before the funds
    // run out.
    wallet.AddCurrency("GC", 2'000'000'000);
    for (auto _ : state) benchmark::DoNotOptimize(wallet.TryTakeCurrency("GC", 1));
}
BENCHMARK(BM_WalletTake);

}  // namespace
