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
    std::int64_t StartMemory = 0;                      // memory in use at the start
    std::int64_t Garbage = 0;                          // memory gained from the start to the last stop
    double Started = 0.0;                              // whole milliseconds of the main stopwatch at the start
    double Duration = 0.0;                             // milliseconds from the start to the last stop, with fractions
};

}  // namespace corvane
