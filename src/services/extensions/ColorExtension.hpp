#pragma once

#include "engine/Math.hpp"

namespace corvane {

class ColorExtension {
public:
    static engine::Color WithR(engine::Color color, float value) {
        color.r = value;
        return color;
    }
    static engine::Color WithG(engine::Color color, float value) {
        color.g = value;
        return color;
    }
    static engine::Color WithB(engine::Color color, float value) {
        color.b = value;
        return color;
    }
    static engine::Color WithA(engine::Color color, float value) {
        color.a = value;
        return color;
    }

    // Moves r, g and b from their grey (0.3 r + 0.59 g + 0.11 b) by the factor s; alpha unchanged.
    static engine::Color Saturation(engine::Color color, float s) {
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        return engine::Color(grey + (color.r - grey) * s, grey + (color.g - grey) * s, grey + (color.b - grey) * s,
                             color.a);
    }
};

}  // namespace corvane
