#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// Applies the active game's physics configuration whenever the game places it in the Config context.
class PhysicsFeature : public Feature {
    ECS_SYSTEM_NAME("PhysicsFeature")

public:
    explicit PhysicsFeature(Contexts& contexts);
};

}  // namespace corvane
