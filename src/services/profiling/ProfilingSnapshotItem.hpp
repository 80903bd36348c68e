#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace corvane {

// One finished measurement as written in the start-up snapshot.
struct ProfilingSnapshotItem {
    std::int64_t Garbage = 0;  // bytes gained during the measurement; negative when memory was freed
    double Started = 0.0;      // whole milliseconds since the service started
    double Duration = 0.0;     // milliseconds with fractions
    std::string Name;          // the measured type's simple name

    nlohmann::ordered_json ToJson() const {
        return nlohmann::ordered_json{
            {"Garbage", Garbage}, {"Started", Started}, {"Duration", Duration}, {"Name", Name}};
    }
};

}  // namespace corvane
