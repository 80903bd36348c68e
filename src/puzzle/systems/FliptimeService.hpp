#pragma once

#include <cstdint>

namespace engine {
class AnimationCurve;
}

namespace corvane {

class Contexts;

// The time of one spreading step. It starts at the configuration's FlipTime and shortens along its
// FlipCurve as steps accumulate: f = T - T * C(min(n / 10, 1)), so from the tenth step on it stays at
// T * (1 - C(1)). The puzzle counts its steps in the Game context's QorFlipCount; a flood-fill wave makes a
// service of its own and counts its steps in Flips.
class FliptimeService {
public:
    FliptimeService() = default;

    // The shared service, made on first use and kept for the process (reset between tests).
    static FliptimeService& Instance();

    // Steps of one flood-fill wave; read only by GetVandrelFlipTime.
    int32_t Flips = 0;

    // The puzzle's flip time, from QorFlipCount (0 steps while the board has no count yet).
    float GetFlipTime() const;
    float GetFlipTime(Contexts& contexts) const;
    // The same rule over Flips.
    float GetVandrelFlipTime() const;
    float GetVandrelFlipTime(Contexts& contexts) const;

    // The rule itself, for a base time, a curve and a number of steps done.
    static float FlipTime(float baseTime, const engine::AnimationCurve& curve, int32_t steps);

    static void StaticReload();
};

}  // namespace corvane
