#pragma once

#include <array>

#include "engine/Math.hpp"

namespace engine {
class RectTransform;
}

namespace corvane {

// Turns a layout rectangle into the pixel margins of a native view. On an overlay canvas world units are
// screen pixels. Main thread only.
class WebViewRectExtensions {
public:
    // The bounding box of the transform's four world corners.
    static engine::Rect GetScreenRect(const engine::RectTransform& transform);
    static engine::Bounds GetWorldCornersBounds(const engine::RectTransform& transform);
    static engine::Rect FromCenterAndSize(engine::Vector2 center, engine::Vector2 size);
    static engine::Vector2 ToVector2XY(engine::Vector3 value) { return {value.x, value.y}; }
    // Left, top, right, bottom distances of `contained` from the edges of `container` (y grows upwards).
    static std::array<float, 4> GetMarginsFromContainedInsideContainer(const engine::Rect& container,
                                                                       const engine::Rect& contained);
};

}  // namespace corvane
