#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <typeindex>

namespace corvane {

// One running or finished measurement of the start-up profiler (kept in memory only).
struct WatchData {
    std::type_index Type = typeid(void);
    std::string Name;                                  // the measured type's simple name
    std::chrono::steady_clock::time_point WatchStart;  // the measurement's own stopwatch
    std::int64_t Garbage = 0;  // memory in use at the start, replaced by the difference at the end
    double Started = 0.0;      // whole milliseconds of the main stopwatch at the start
    double Duration = 0.0;     // milliseconds measured, with fractions
    bool Stopped = false;
};

}  // namespace corvane
