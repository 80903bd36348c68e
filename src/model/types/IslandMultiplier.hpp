#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

// The start multiplier of building costs on one island, per area index.
struct IslandMultiplier {
    std::vector<int32_t> Multiplier;
};

}  // namespace corvane
