/*
 * A static front to values shared by the whole program: a change is seen by the next reader, and
 * no instance is needed.
 */
#pragma once

#include "engine/Math.hpp"

namespace engine {

// Numbering starts at 1, so a zero-initialised FogMode equals none of these modes.
enum class FogMode {
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
};

// Scene-wide lighting and fog values read by the render backends.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color c);
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(Color c);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);
    static void Reset();
};

}  // namespace engine
