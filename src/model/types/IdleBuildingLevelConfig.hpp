#pragma once

#include "model/types/IdleStructureConfig.hpp"

#include <cstdint>

namespace corvane {

// One level of a building: what it costs in coins and what it adds to its area's gain per collect.
class IdleBuildingLevelConfig final : public IdleStructureConfig {
public:
    IdleBuildingLevelConfig() = default;
    IdleBuildingLevelConfig(int32_t experience, int32_t currencyCosts, int32_t currencyGain)
        : IdleStructureConfig(experience), CurrencyCosts(currencyCosts), CurrencyGain(currencyGain) {}
    IdleBuildingLevelConfig(const IdleBuildingLevelConfig&) = default;
    IdleBuildingLevelConfig& operator=(const IdleBuildingLevelConfig&) = default;

    int32_t CurrencyCosts = 0;
    int32_t CurrencyGain = 0;
};

}  // namespace corvane
