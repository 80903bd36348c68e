/*
 * Times code by type and gathers the results in one snapshot. StartWatch files a record under the
 * type, StopWatch turns it into a snapshot item, and SetFrame adds time marks beside them.
 * EndLoading then stamps the total and logs the encoded result, so a type never stopped by then is
 * absent from the log.
 */
#include "services/profiling/PerformanceService.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/Profiler.hpp"
#include "services/Base64.hpp"
#include "services/Gzip.hpp"
#include "services/profiling/Extensions.hpp"

namespace corvane {

PerformanceService::PerformanceService() : PerformanceService(MemoryCounter(&PerformanceService::DefaultMemoryInUse)) {}

PerformanceService::PerformanceService(MemoryCounter memoryInUse) : memoryInUse_(std::move(memoryInUse)) {
    // An empty std::function would throw when StartWatch calls it, so the default counter takes
    // its place.
    if (!memoryInUse_) memoryInUse_ = &PerformanceService::DefaultMemoryInUse;
    engine::Console::Log("Performance Service Start");
    start_ = std::chrono::steady_clock::now();
}

std::int64_t PerformanceService::DefaultMemoryInUse() { return engine::Profiler::GetTotalAllocatedMemoryLong(); }

double PerformanceService::MainMilliseconds() const {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    // Rounds down to whole milliseconds: 12.9 ms elapsed gives 12.0.
    return std::floor(std::chrono::duration<double, std::milli>(elapsed).count());
}

void PerformanceService::StartWatch(std::type_index type, std::string_view fullName) {
    // Stopped records stay in the map, so this also rejects restarting a finished type; emplace
    // alone would silently keep the old record.
    if (watches_.contains(type))
        throw std::invalid_argument("PerformanceService: an item with the same key has already been added. Key: " +
                                    std::string(fullName));
    WatchData data;
    data.Type = type;
    data.Name = ProfilingSnapshot::SimpleName(fullName);
    // Read after the name is built, so that string's allocation belongs to the baseline. The clock
    // is read last, which keeps this setup out of the duration.
    data.StartMemory = memoryInUse_();
    data.Started = MainMilliseconds();
    data.WatchStart = std::chrono::steady_clock::now();
    watches_.emplace(type, std::move(data));
}

void PerformanceService::StopWatch(std::type_index type) {
    const auto found = watches_.find(type);
    if (found == watches_.end())
        throw std::out_of_range(std::string("PerformanceService: the given key was not present: ") + type.name());
    WatchData& data = found->second;
    // The measurement's stopwatch keeps running: a second stop appends a second item, measured from the same
    // start.
    const auto elapsed = std::chrono::steady_clock::now() - data.WatchStart;
    data.Duration = std::chrono::duration<double, std::milli>(elapsed).count();
    data.Garbage = memoryInUse_() - data.StartMemory;
    // The name is copied, not moved, because a repeated stop needs it again.
    snapshot_.Items.push_back(ProfilingSnapshotItem{data.Garbage, data.Started, data.Duration, data.Name});
}

void PerformanceService::SetFrame(int frame) {
    snapshot_.Frames.push_back(ProfilingFrameData{frame, MainMilliseconds()});
}

std::string PerformanceService::Encode(const ProfilingSnapshot& snapshot) {
    const std::string json = snapshot.ToJson().dump();
    return Base64::Encode(Gzip::Compress(json));
}

void PerformanceService::EndLoading() {
    // Taken before encoding and logging, so their cost is not part of the total.
    snapshot_.Duration = MainMilliseconds();
    const std::string encoded = Encode(snapshot_);
    engine::Console::Log("Performance Service End:");
    engine::Console::Log(encoded);
    for (std::string_view piece : Extensions::Split(encoded, kLinePieceSize)) engine::Console::Log(piece);
}

}  // namespace corvane
