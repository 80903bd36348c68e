/*
 * Stores a light's settings as plain public fields with no change notice, so a reader must look
 * again to see edits; by default it is directional, white and shadowless.
 */
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light source: values only, for the backends.
class Light : public Cloneable<Light, Behaviour> {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
};

}  // namespace engine
