#pragma once

#include "model/types/IdleIslandUpgradeLevelConfig.hpp"

#include <vector>

namespace corvane {

// One island upgrade of an area as authored in the idle configuration. Only the number of levels is used:
// the level records the game runs on are generated from the economy values at start.
struct IdleIslandUpgradeConfig {
    std::vector<IdleIslandUpgradeLevelConfig> Levels;
};

}  // namespace corvane
