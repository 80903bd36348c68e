#pragma once

#include <string_view>

#include "app/systems/Systems.hpp"

namespace corvane {

// A named group of systems. The name is not kept: a feature is identified and printed by its type.
class Feature : public Systems {
    ECS_SYSTEM_NAME("Feature")

public:
    Feature() = default;
    explicit Feature(std::string_view /*name*/) {}
};

}  // namespace corvane
