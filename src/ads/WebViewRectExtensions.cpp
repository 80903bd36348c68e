/*
 * Measures a layout rectangle in screen space and its distances to an enclosing rectangle, using
 * stateless helpers: corners become bounds, bounds a rectangle, and two rectangles the margins.
 */
#include "ads/WebViewRectExtensions.hpp"

#include "engine/ui/RectTransform.hpp"

namespace corvane {

engine::Bounds WebViewRectExtensions::GetWorldCornersBounds(const engine::RectTransform& transform) {
    engine::Vector3 corners[4];
    transform.GetWorldCorners(corners);
    // Starting from a corner rather than an empty box at the origin keeps the point (0, 0) out of
    // the result.
    engine::Bounds bounds(corners[0], engine::Vector3{0.0f, 0.0f, 0.0f});
    for (int i = 1; i < 4; ++i) bounds.Encapsulate(corners[i]);
    return bounds;
}

engine::Rect WebViewRectExtensions::GetScreenRect(const engine::RectTransform& transform) {
    const engine::Bounds bounds = GetWorldCornersBounds(transform);
    return FromCenterAndSize(ToVector2XY(bounds.center), ToVector2XY(bounds.size()));
}

engine::Rect WebViewRectExtensions::FromCenterAndSize(engine::Vector2 center, engine::Vector2 size) {
    return engine::Rect(center.x - size.x / 2.0f, center.y - size.y / 2.0f, size.x, size.y);
}

std::array<float, 4> WebViewRectExtensions::GetMarginsFromContainedInsideContainer(const engine::Rect& container,
                                                                                   const engine::Rect& contained) {
    // In a 1080 by 1920 container, a rectangle spanning x 100 to 980 and y 300 to 1800 gives 100,
    // 120, 100, 300. Parts that stick out give negative margins.
    return {contained.xMin() - container.xMin(), container.yMax() - contained.yMax(),
            container.xMax() - contained.xMax(), contained.yMin() - container.yMin()};
}

}  // namespace corvane
