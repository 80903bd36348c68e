#pragma once

#include <cstdint>

namespace engine {

// The engine's global random state (used where the game asks the engine itself for randomness).
class Random {
public:
    static void InitState(std::int32_t seed);
    static std::int32_t seed();
    // A float in [0, 1].
    static float value();
    // A float in [min, max]; an int in [min, max) (min when they are equal or reversed).
    static float Range(float min, float max);
    static int Range(int min, int max);
    static void Reset();
};

}  // namespace engine
