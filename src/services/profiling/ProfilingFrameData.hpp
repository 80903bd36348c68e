#pragma once

#include <nlohmann/json.hpp>

namespace corvane {

// A time mark of one frame of the loading phase.
struct ProfilingFrameData {
    int Id = 0;         // the engine's frame count
    double Time = 0.0;  // whole milliseconds of the service's main stopwatch

    nlohmann::ordered_json ToJson() const { return nlohmann::ordered_json{{"Id", Id}, {"Time", Time}}; }
};

}  // namespace corvane
