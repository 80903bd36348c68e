/*
 * Checks one cubic Bézier segment given by four control points: its positions, tangents and
 * bounds, and the conversion between progress and distance along it. Progress runs from 0 to 1 and
 * distance from 0 to the length, and both are clamped at their ends. The conversion rests on a
 * distance map that is switched on by use and can be switched off again. The straight curve makes
 * the expected numbers easy to work out, since x equals the distance travelled.
 */
#include <gtest/gtest.h>

#include <array>

#include "puzzle/svg/SvgBSpline.hpp"

namespace {

using corvane::SvgBSpline;
using engine::Vector3;

// A straight segment from (0, 0) to (3, 0) with evenly placed controls: progress and distance are proportional.
SvgBSpline Straight() { return SvgBSpline({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}); }

TEST(SvgBSpline, EvaluatesTheCubicAndItsDerivativeWithClampedProgress) {
    SvgBSpline curve({0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0});
    EXPECT_EQ(curve.EvaluatePosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(curve.EvaluatePosition(1), Vector3(2, 0, 0));
    EXPECT_EQ(curve.EvaluatePosition(-3), Vector3(0, 0, 0));
    EXPECT_EQ(curve.EvaluatePosition(7), Vector3(2, 0, 0));
    // At one half the weights are 1, 3, 3 and 1 over 8, so x is (3 * 2 + 2) / 8 = 1 and y is (3 *
    // 2 + 3 * 2) / 8 = 1.5.
    const Vector3 middle = curve.EvaluatePosition(0.5f);
    EXPECT_FLOAT_EQ(middle.x, 1);
    EXPECT_FLOAT_EQ(middle.y, 1.5f);
    // 3 (P1 - P0) at the start, 3 (P3 - P2) at the end, not normalised.
    EXPECT_EQ(curve.EvaluateTangent(0), Vector3(0, 6, 0));
    EXPECT_EQ(curve.EvaluateTangent(1), Vector3(0, -6, 0));
    const auto result = curve.Evaluate(0.5f);
    EXPECT_EQ(result.Position, middle);
    EXPECT_EQ(result.Tangent, curve.EvaluateTangent(0.5f));

    const engine::Bounds bounds = curve.GetBounds();
    EXPECT_NEAR(bounds.min().x, 0, 1e-6);
    EXPECT_NEAR(bounds.max().x, 2, 1e-6);
    // The top lies inside the curve at 1.5, below the control points at 2, so bounds taken from
    // the controls would fail here.
    EXPECT_NEAR(bounds.max().y, 1.5f, 1e-3);
}

TEST(SvgBSpline, EvaluatePositionsSpreadsOverTheWholeCurve) {
    SvgBSpline curve = Straight();
    std::array<Vector3, 4> points;
    // Four points fall at progress 0, 1/3, 2/3 and 1, so both ends are included.
    curve.EvaluatePositions(points);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(points[k].x, k, 1e-5) << k;
    // A single point has no spacing to compute and gets the start of the curve.
    std::array<Vector3, 1> single{Vector3(9, 9, 9)};
    curve.EvaluatePositions(single);
    EXPECT_EQ(single[0], Vector3(0, 0, 0));
    curve.EvaluatePositions(std::span<Vector3>());
}

TEST(SvgBSpline, DistanceMapRunsFromZeroToTheLengthAndClampsBeyondIt) {
    SvgBSpline curve = Straight();
    EXPECT_FALSE(curve.EnableDistanceMap());
    EXPECT_NEAR(curve.Length(), 3, 1e-4);
    EXPECT_FLOAT_EQ(curve.DistanceToProgress(0), 0);
    // The map was off at first and nobody switched it on: asking for lengths and distances did.
    EXPECT_TRUE(curve.EnableDistanceMap());
    EXPECT_FLOAT_EQ(curve.DistanceToProgress(curve.Length()), 1);
    EXPECT_FLOAT_EQ(curve.DistanceToProgress(curve.Length() + 5), 1);
    EXPECT_FLOAT_EQ(curve.DistanceToProgress(-1), 0);
    EXPECT_NEAR(curve.DistanceToProgress(1.5f), 0.5f, 1e-4);
    EXPECT_NEAR(curve.ProgressToDistance(0.25f), 0.75f, 1e-4);
    EXPECT_NEAR(curve.EvaluatePositionFromDistance(2).x, 2, 1e-4);
    EXPECT_NEAR(curve.EvaluateFromDistance(2).Tangent.x, 3, 1e-3);

    curve.EnableDistanceMap(false);
    EXPECT_FALSE(curve.EnableDistanceMap());
    // Still answers with the map switched off.
    EXPECT_NEAR(curve.DistanceToProgress(1.5f), 0.5f, 1e-4);
}

// With a length of zero, distance 0 already reaches the end, so it gives 1 here where a real curve
// gives 0.
TEST(SvgBSpline, ACurveAtOnePlaceHasLengthZeroAndMapsEverythingToItsLastProgress) {
    SvgBSpline point({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(point.Length(), 0);
    EXPECT_FLOAT_EQ(point.DistanceToProgress(0), 1);
    EXPECT_FLOAT_EQ(point.DistanceToProgress(5), 1);
}

}  // namespace
