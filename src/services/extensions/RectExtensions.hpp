#pragma once

#include "engine/Math.hpp"

namespace corvane {

class RectExtensions {
public:
    static engine::Rect AddPadding(engine::Rect rect, float amount) {
        return AddPadding(rect, engine::Vector2(amount, amount));
    }

    // Grown by px in width and py in height, half on each side: the maximum corner moves out first, then the
    // minimum corner (which keeps the maximum where it is).
    static engine::Rect AddPadding(engine::Rect rect, engine::Vector2 amount) {
        const float xMax = rect.xMax() + amount.x / 2;
        const float yMax = rect.yMax() + amount.y / 2;
        const float xMin = rect.xMin() - amount.x / 2;
        const float yMin = rect.yMin() - amount.y / 2;
        return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }
};

}  // namespace corvane
