#pragma once

#include "engine/Math.hpp"

#include <cstdint>

namespace corvane {

// Lighting of the game's world, applied to the engine's render settings whenever it is replaced.
class ILightingConfig {
public:
    virtual ~ILightingConfig() = default;

    virtual bool UseDirectionalLight() const = 0;
    virtual engine::Color AmbientColor() const = 0;
    virtual bool Fog() const = 0;
    virtual engine::Color FogColor() const = 0;
    // The engine's fog mode number (linear, exponential, exponential squared).
    virtual int32_t FogMode() const = 0;
    virtual float Density() const = 0;
    virtual float FogStart() const = 0;
    virtual float FogEnd() const = 0;

protected:
    ILightingConfig() = default;
    ILightingConfig(const ILightingConfig&) = default;
    ILightingConfig& operator=(const ILightingConfig&) = default;
};

}  // namespace corvane
