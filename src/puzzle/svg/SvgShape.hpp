#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace corvane {

// The style every shape of a document carries.
struct SvgShape {
    // The fill colour as eight hexadecimal digits, red, green, blue, alpha ("FF0000FF").
    std::string HTMLFillColor;
    std::string Id;
    bool HasStroke = false;
    float StrokeWidth = 0;
    bool HasFill = false;
    engine::Color FillColor{0, 0, 0, 0};
    engine::Color StrokeColor{0, 0, 0, 0};
};

// A polyline in game units (curves sampled); positions are document units times the scaling, y mirrored.
struct SvgPath : SvgShape {
    std::vector<engine::Vector2> Points;
    bool IsClosed = false;
};

// Position in game units, Size in document units, Rotation in degrees as written.
struct SvgRect : SvgShape {
    engine::Vector2 Position;
    engine::Vector2 Size;
    float Rotation = 0;
};

struct SvgCircle : SvgShape {
    engine::Vector2 Position;
    float Radius = 0;
};

struct SvgEllipse : SvgShape {
    engine::Vector2 Position;
    float RadiusX = 0;
    float RadiusY = 0;
};

}  // namespace corvane
