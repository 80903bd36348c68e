#pragma once

#include "model/types/IdleStructureConfig.hpp"

#include <cstdint>

namespace corvane {

// One level of a decoration: the rewarded ads it costs.
class IdleDecorationLevelConfig final : public IdleStructureConfig {
public:
    IdleDecorationLevelConfig() = default;
    IdleDecorationLevelConfig(int32_t experience, int32_t adCosts)
        : IdleStructureConfig(experience), AdCosts(adCosts) {}
    IdleDecorationLevelConfig(const IdleDecorationLevelConfig&) = default;
    IdleDecorationLevelConfig& operator=(const IdleDecorationLevelConfig&) = default;

    int32_t AdCosts = 0;
};

}  // namespace corvane
