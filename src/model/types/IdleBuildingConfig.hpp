#pragma once

#include "model/types/IdleBuildingLevelConfig.hpp"

#include <vector>

namespace corvane {

// One building of an area as authored in the idle configuration. Only the number of levels is used:
// the level records the game runs on are generated from the economy values at start.
struct IdleBuildingConfig {
    std::vector<IdleBuildingLevelConfig> Levels;
};

}  // namespace corvane
