#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "services/logging/TypeName.hpp"
#include "services/profiling/ProfilingSnapshot.hpp"
#include "services/profiling/WatchData.hpp"

namespace corvane {

// Measures the start-up: how long each loader and start-up step takes, how much memory it allocates, and a
// time mark per loading frame. EndLoading writes the whole measurement to the engine log as Base64 of gzip of
// the snapshot's JSON, once whole and once in pieces of 1000 characters.
class PerformanceService {
public:
    using MemoryCounter = std::function<std::int64_t()>;

    // Logs "Performance Service Start" and starts the main stopwatch. The memory counter reads the memory in
    // use without forcing anything; the default one asks the allocator.
    PerformanceService();
    explicit PerformanceService(MemoryCounter memoryInUse);

    // Starts measuring a type. A type is measured once: starting it again, even after it was stopped, is an
    // error (std::invalid_argument).
    void StartWatch(std::type_index type, std::string_view fullName);
    template <typename T>
    void StartWatch() {
        StartWatch(typeid(T), TypeName<T>());
    }
    // Appends the measurement of a type so far to the snapshot; a type never started is an error
    // (std::out_of_range). Stopping it again appends another item, measured from the same start.
    void StopWatch(std::type_index type);
    template <typename T>
    void StopWatch() {
        StopWatch(typeid(T));
    }

    // Marks a loading frame with the engine's frame count.
    void SetFrame(int frame);
    // Closes the snapshot and writes it to the engine log.
    void EndLoading();

    const ProfilingSnapshot& Snapshot() const { return snapshot_; }
    // The snapshot encoded as it is logged: Base64 of the gzip stream of its UTF-8 JSON text.
    static std::string Encode(const ProfilingSnapshot& snapshot);

    // The memory in use as the default counter sees it (allocator statistics; 0 where unavailable).
    static std::int64_t DefaultMemoryInUse();

    static constexpr int kLinePieceSize = 1000;

private:
    double MainMilliseconds() const;

    MemoryCounter memoryInUse_;
    std::chrono::steady_clock::time_point start_;
    std::unordered_map<std::type_index, WatchData> watches_;
    ProfilingSnapshot snapshot_;
};

}  // namespace corvane
