#include "engine/backend/sdl/RadialFill.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::sdl {
namespace {

constexpr float kDeg = static_cast<float>(std::numbers::pi / 180.0);

// Where a ray from `p` (inside or on the unit square) at `degrees` leaves the square.
Vector2 exitPoint(Vector2 p, float degrees) {
    Vector2 d{std::cos(degrees * kDeg), std::sin(degrees * kDeg)};
    float t = 2.0f;  // longer than any way across
    if (d.x > 1e-6f)
        t = std::min(t, (1 - p.x) / d.x);
    else if (d.x < -1e-6f)
        t = std::min(t, -p.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1 - p.y) / d.y);
    else if (d.y < -1e-6f)
        t = std::min(t, -p.y / d.y);
    t = std::max(t, 0.0f);
    return {std::clamp(p.x + d.x * t, 0.0f, 1.0f), std::clamp(p.y + d.y * t, 0.0f, 1.0f)};
}

}  // namespace

RadialFill::Fan RadialFill::Compute(DrawFill fill, float amount, int origin, bool clockwise) {
    Fan fan;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (fill == DrawFill::None || amount <= 0.0f) return fan;
    origin = ((origin % 4) + 4) % 4;
    Vector2 pivot;
    float sweep = 0, lo = 0;
    switch (fill) {
    case DrawFill::Radial90: {
        static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        pivot = corners[origin];
        sweep = 90;
        lo = -90.0f * static_cast<float>(origin);
        break;
    }
    case DrawFill::Radial180: {
        static constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        pivot = edges[origin];
        sweep = 180;
        lo = -90.0f * static_cast<float>(origin);
        break;
    }
    case DrawFill::Radial360:
        pivot = {0.5f, 0.5f};
        sweep = 360;
        // Clockwise fills grow from the start direction towards smaller angles.
        lo = -90.0f + 90.0f * static_cast<float>(origin);
        if (clockwise) lo -= sweep;
        break;
    case DrawFill::None: return fan;
    }
    float span = sweep * amount;
    // Clockwise fills keep the end of the range and give up its start.
    float a0 = clockwise ? lo + sweep - span : lo;
    float a1 = a0 + span;

    fan.points[0] = pivot;
    fan.count = 1;
    fan.points[static_cast<std::size_t>(fan.count++)] = exitPoint(pivot, a0);
    // The square's corners strictly inside the sweep, in increasing angle.
    std::array<std::pair<float, Vector2>, 4> inside{};
    int n = 0;
    static constexpr Vector2 squareCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 c : squareCorners) {
        Vector2 d{c.x - pivot.x, c.y - pivot.y};
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) / kDeg;
        while (a < a0) a += 360;
        while (a >= a0 + 360) a -= 360;
        if (a > a0 + 1e-4f && a < a1 - 1e-4f) inside[static_cast<std::size_t>(n++)] = {a, c};
    }
    // At most four: an insertion sort.
    for (int i = 1; i < n; ++i)
        for (int j = i;
             j > 0 && inside[static_cast<std::size_t>(j)].first < inside[static_cast<std::size_t>(j - 1)].first; --j)
            std::swap(inside[static_cast<std::size_t>(j)], inside[static_cast<std::size_t>(j - 1)]);
    for (int i = 0; i < n; ++i)
        fan.points[static_cast<std::size_t>(fan.count++)] = inside[static_cast<std::size_t>(i)].second;
    fan.points[static_cast<std::size_t>(fan.count++)] = exitPoint(pivot, a1);
    return fan;
}

}  // namespace engine::sdl
