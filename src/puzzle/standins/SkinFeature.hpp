#pragma once

#include "app/systems/Feature.hpp"
#include "ecs/ISystem.hpp"

namespace corvane {
class Contexts;
}

namespace Qor {

// Block and environment skins.
class SkinFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.SkinFeature")

public:
    explicit SkinFeature(corvane::Contexts&) {}
};

}  // namespace Qor
