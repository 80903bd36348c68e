#pragma once

#include <cstdint>

namespace corvane {

// Strength of a requested haptic impact; the haptics system plays the strongest request of a frame.
enum class ImpactFeedback : int32_t {
    None = 0,
    Light = 1,
    Medium = 2,
    Heavy = 3,
};

}  // namespace corvane
