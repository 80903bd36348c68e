#pragma once

#include "engine/Math.hpp"

namespace corvane {

// Gravity of the game's world, set on the engine whenever the configuration is replaced.
class IPhysicsConfig {
public:
    virtual ~IPhysicsConfig() = default;

    virtual engine::Vector3 Gravity3D() const = 0;
    virtual engine::Vector2 Gravity2D() const = 0;

protected:
    IPhysicsConfig() = default;
    IPhysicsConfig(const IPhysicsConfig&) = default;
    IPhysicsConfig& operator=(const IPhysicsConfig&) = default;
};

}  // namespace corvane
