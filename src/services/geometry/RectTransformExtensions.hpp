#pragma once

namespace engine {
class RectTransform;
}

namespace corvane {

// Sets one edge of a UI rectangle by its offset from the anchors, keeping the other offset component.
class RectTransformExtensions {
public:
    static void SetLeft(engine::RectTransform& rect, float left);      // lower-left offset x = left
    static void SetRight(engine::RectTransform& rect, float right);    // upper-right offset x = -right
    static void SetTop(engine::RectTransform& rect, float top);        // upper-right offset y = -top
    static void SetBottom(engine::RectTransform& rect, float bottom);  // lower-left offset y = bottom
};

}  // namespace corvane
