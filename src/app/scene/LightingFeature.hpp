#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// Applies the active game's lighting configuration whenever the game places it in the Config context.
class LightingFeature : public Feature {
    ECS_SYSTEM_NAME("LightingFeature")

public:
    explicit LightingFeature(Contexts& contexts);
};

}  // namespace corvane
