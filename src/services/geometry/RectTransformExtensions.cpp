/*
 * Sets one edge offset at a time, reading back the other component of the same corner so it
 * survives. Right and top are negated on their way into offsetMax: SetRight with 10 stores x =
 * -10.
 */
#include "services/geometry/RectTransformExtensions.hpp"

#include "engine/ui/RectTransform.hpp"

namespace corvane {

void RectTransformExtensions::SetLeft(engine::RectTransform& rect, float left) {
    rect.SetOffsetMin(engine::Vector2(left, rect.offsetMin().y));
}

void RectTransformExtensions::SetRight(engine::RectTransform& rect, float right) {
    rect.SetOffsetMax(engine::Vector2(-right, rect.offsetMax().y));
}

void RectTransformExtensions::SetTop(engine::RectTransform& rect, float top) {
    rect.SetOffsetMax(engine::Vector2(rect.offsetMax().x, -top));
}

void RectTransformExtensions::SetBottom(engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin(engine::Vector2(rect.offsetMin().x, bottom));
}

}  // namespace corvane
