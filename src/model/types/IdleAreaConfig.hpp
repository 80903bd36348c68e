#pragma once

#include "model/types/IdleBuildingConfig.hpp"
#include "model/types/IdleDecorationConfig.hpp"
#include "model/types/IdleIslandUpgradeConfig.hpp"

#include <vector>

namespace corvane {

// One area of an idle island with its structures, in the order that numbers them.
struct IdleAreaConfig {
    std::vector<IdleBuildingConfig> Buildings;
    std::vector<IdleDecorationConfig> Decorations;
    std::vector<IdleIslandUpgradeConfig> IslandUpgrades;
};

}  // namespace corvane
