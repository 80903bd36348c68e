#pragma once

#include "model/types/IdleStructureConfig.hpp"

#include <cstdint>

namespace corvane {

// One level of an island upgrade: the completed puzzle levels it asks for (never deducted).
class IdleIslandUpgradeLevelConfig final : public IdleStructureConfig {
public:
    IdleIslandUpgradeLevelConfig() = default;
    IdleIslandUpgradeLevelConfig(int32_t experience, int32_t levelCost)
        : IdleStructureConfig(experience), LevelCost(levelCost) {}
    IdleIslandUpgradeLevelConfig(const IdleIslandUpgradeLevelConfig&) = default;
    IdleIslandUpgradeLevelConfig& operator=(const IdleIslandUpgradeLevelConfig&) = default;

    int32_t LevelCost = 0;
};

}  // namespace corvane
