/*
 * Checks the triangle fans that cover part of a unit square for radial fills. The helpers treat a
 * fan as triangles that share its first point: Covers() tests single points against them and
 * Area() adds up their sizes. A point inside, a point outside and the total area together pin down
 * both where the fill lies and how much it covers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/sdl/RadialFill.hpp"

using engine::DrawFill;
using engine::Vector2;
using engine::sdl::RadialFill;

namespace {

// Twice the signed area of triangle o, a, b; the sign tells on which side of the line from o to a
// the point b lies.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside means that the three signs do not conflict, so either winding works and a point on an
// edge counts as inside. For (0,0), (1,0), (0,1) and p = (0.25, 0.25) the values are 0.25, 0.5 and
// 0.25: inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// With fewer than three points there is no triangle, so nothing is covered.
bool Covers(const RadialFill::Fan& fan, Vector2 p) {
    for (int i = 1; i + 1 < fan.count; ++i)
        if (InTriangle(p, fan.points[0], fan.points[static_cast<std::size_t>(i)],
                       fan.points[static_cast<std::size_t>(i + 1)]))
            return true;
    return false;
}

// Each triangle counts with its absolute size, so overlapping triangles push the sum above the
// area really covered.
float Area(const RadialFill::Fan& fan) {
    float area = 0;
    for (int i = 1; i + 1 < fan.count; ++i)
        area += std::abs(Cross(fan.points[0], fan.points[static_cast<std::size_t>(i)],
                               fan.points[static_cast<std::size_t>(i + 1)])) *
                0.5f;
    return area;
}

}  // namespace

TEST(RadialFillTest, CoversTheSweptPartOfTheQuad) {
    struct Case {
        DrawFill fill;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside;
        Vector2 outside;
    };
    // Points are in the unit square with y up. In the first Radial90 case half the sweep is the
    // triangle above the diagonal: (0.1, 0.8) lies in it, (0.8, 0.1) does not, and its area is
    // 0.5.
    const Case cases[] = {
        // 360 from the bottom, clockwise: the lower-left quarter comes first.
        {DrawFill::Radial360, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {DrawFill::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {DrawFill::Radial360, 1, true, 0.25f, {0.75f, 0.25f}, {0.75f, 0.75f}},
        {DrawFill::Radial360, 2, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {DrawFill::Radial360, 3, false, 0.5f, {0.25f, 0.25f}, {0.75f, 0.75f}},
        // Three quarters leave one quadrant out (a non-convex fan).
        {DrawFill::Radial360, 2, true, 0.75f, {0.25f, 0.25f}, {0.25f, 0.75f}},
        // 180 from the bottom edge: clockwise starts at the left side.
        {DrawFill::Radial180, 0, true, 0.5f, {0.1f, 0.5f}, {0.9f, 0.5f}},
        {DrawFill::Radial180, 2, false, 0.5f, {0.1f, 0.6f}, {0.9f, 0.6f}},
        // 90 from the bottom-left corner: clockwise starts at the left edge.
        {DrawFill::Radial90, 0, true, 0.5f, {0.1f, 0.8f}, {0.8f, 0.1f}},
        {DrawFill::Radial90, 0, false, 0.5f, {0.8f, 0.1f}, {0.1f, 0.8f}},
        {DrawFill::Radial90, 2, true, 0.5f, {0.9f, 0.2f}, {0.2f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << static_cast<int>(c.fill) << " origin " << c.origin
                                        << (c.clockwise ? " cw " : " ccw ") << c.amount);
        // Compute takes the amount second, while Case holds it after the direction. Swapped
        // numbers would convert silently and still compile.
        RadialFill::Fan fan = RadialFill::Compute(c.fill, c.amount, c.origin, c.clockwise);
        ASSERT_GE(fan.count, 3);
        EXPECT_TRUE(Covers(fan, c.inside));
        EXPECT_FALSE(Covers(fan, c.outside));
        // At these symmetric amounts the covered area equals the amount.
        EXPECT_NEAR(Area(fan), c.amount, 0.02f);
    }
}

TEST(RadialFillTest, EndsAndOddInput) {
    for (DrawFill fill : {DrawFill::Radial90, DrawFill::Radial180, DrawFill::Radial360}) {
        // An amount of zero or less gives an empty fan, not a degenerate one.
        EXPECT_EQ(RadialFill::Compute(fill, 0.0f, 0, true).count, 0);
        EXPECT_EQ(RadialFill::Compute(fill, -1.0f, 0, true).count, 0);
        // 5 and -1 lie outside the four origins used above and must still give a full square. An
        // amount of 1.5 counts as 1, and the parity of the origin picks the direction, so both are
        // exercised.
        for (int origin : {0, 1, 2, 3, 5, -1}) {
            RadialFill::Fan full = RadialFill::Compute(fill, 1.5f, origin, origin % 2 == 0);
            EXPECT_NEAR(Area(full), 1.0f, 1e-4f) << static_cast<int>(fill) << " origin " << origin;
            for (int i = 0; i < full.count; ++i) {
                EXPECT_GE(full.points[static_cast<std::size_t>(i)].x, 0.0f);
                EXPECT_LE(full.points[static_cast<std::size_t>(i)].x, 1.0f);
            }
        }
    }
    // Without a radial mode there is no fan, even at the full amount.
    EXPECT_EQ(RadialFill::Compute(DrawFill::None, 1.0f, 0, true).count, 0);
}
