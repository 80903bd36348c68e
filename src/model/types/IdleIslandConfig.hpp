#pragma once

#include "model/types/IdleAreaConfig.hpp"
#include "model/types/IdleIslandUnlockType.hpp"

#include <cstdint>
#include <vector>

namespace corvane {

// One island of the idle configuration: how it opens and its areas, in the order that numbers them.
struct IdleIslandConfig {
    IdleIslandUnlockType UnlockType = IdleIslandUnlockType::Level;
    // Completed puzzle levels required (for `IdleIslandUnlockType::Level`).
    int32_t UnlockAmountRequired = 0;
    std::vector<IdleAreaConfig> Areas;
};

}  // namespace corvane
