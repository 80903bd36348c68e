/*
 * Keeps the ambient light and fog values in one process-wide State that each getter and setter
 * reaches through state(). The first access creates it with its defaults and registers a reset
 * with StaticReset. Setters store what they are given, without clamping or checking one value
 * against another.
 */
#include "engine/world/RenderSettings.hpp"

#include "engine/StaticReset.hpp"

namespace engine {
namespace {

struct State {
    Color ambient{0.212f, 0.227f, 0.259f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
};

// The reset callback calls state() again, so it must not run while this initialiser is still in
// progress.
State& state() {
    static State s = [] {
        StaticReset::Register("engine.RenderSettings", [] { RenderSettings::Reset(); });
        return State{};
    }();
    return s;
}

}  // namespace

Color RenderSettings::ambientLight() { return state().ambient; }
void RenderSettings::SetAmbientLight(Color c) { state().ambient = c; }
bool RenderSettings::fog() { return state().fog; }
void RenderSettings::SetFog(bool on) { state().fog = on; }
Color RenderSettings::fogColor() { return state().fogColor; }
void RenderSettings::SetFogColor(Color c) { state().fogColor = c; }
FogMode RenderSettings::fogMode() { return state().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { state().fogMode = mode; }
float RenderSettings::fogDensity() { return state().fogDensity; }
void RenderSettings::SetFogDensity(float density) { state().fogDensity = density; }
float RenderSettings::fogStartDistance() { return state().fogStart; }
void RenderSettings::SetFogStartDistance(float d) { state().fogStart = d; }
float RenderSettings::fogEndDistance() { return state().fogEnd; }
void RenderSettings::SetFogEndDistance(float d) { state().fogEnd = d; }
// Assigns a fresh State, so a field added there with a default is reset with no change here.
void RenderSettings::Reset() { state() = State{}; }

}  // namespace engine
