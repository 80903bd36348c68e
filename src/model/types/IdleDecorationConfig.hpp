#pragma once

#include "model/types/IdleDecorationLevelConfig.hpp"

#include <vector>

namespace corvane {

// One decoration of an area as authored in the idle configuration. Only the number of levels is used:
// the level records the game runs on are generated from the economy values at start.
struct IdleDecorationConfig {
    std::vector<IdleDecorationLevelConfig> Levels;
};

}  // namespace corvane
