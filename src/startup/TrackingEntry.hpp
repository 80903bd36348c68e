#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// One reported start-up step: its name, the loading stopwatch's milliseconds when it was reported and its
// own duration in milliseconds.
struct TrackingEntry {
    std::string EntryName;
    int32_t TotalTime = 0;
    int32_t Duration = 0;

    friend bool operator==(const TrackingEntry&, const TrackingEntry&) = default;

    std::string ToString() const {
        return "TrackingEntry { EntryName = " + EntryName + ", TotalTime = " + std::to_string(TotalTime) +
               ", Duration = " + std::to_string(Duration) + " }";
    }
};

}  // namespace corvane
