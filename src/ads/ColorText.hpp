#pragma once

#include <cstdio>
#include <string>

#include "engine/Math.hpp"

namespace corvane {

// A colour in log lines: RGBA(r, g, b, a) with three decimals.
inline std::string ColorText(engine::Color color) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
    return buffer;
}

}  // namespace corvane
