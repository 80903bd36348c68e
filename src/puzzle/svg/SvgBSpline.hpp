#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Math.hpp"

namespace corvane {

struct SplineResult {
    engine::Vector3 Position;
    engine::Vector3 Tangent;
};

// A cubic Bezier segment (start, two controls, end) with a sampled map between arc length and progress.
class SvgBSpline {
public:
    SvgBSpline(engine::Vector3 start, engine::Vector3 control1, engine::Vector3 control2, engine::Vector3 end);

    // The number of samples of the distance map.
    int Iterations = 100;

    bool EnableDistanceMap() const { return _enableDistanceMap; }
    // True builds the distance map anew; false only clears the flag.
    void EnableDistanceMap(bool enable);

    // The length of the sampled polyline (the distance map is built on first use).
    float Length();
    engine::Bounds GetBounds() const;

    // t is clamped to [0, 1].
    engine::Vector3 EvaluatePosition(float t) const;
    // The derivative at t, not normalised.
    engine::Vector3 EvaluateTangent(float t) const;
    SplineResult Evaluate(float t) const;
    engine::Vector3 EvaluatePositionFromDistance(float distance);
    SplineResult EvaluateFromDistance(float distance);
    float DistanceToProgress(float distance);
    float ProgressToDistance(float progress);
    // Fills the points evenly over progress 0 to 1.
    void EvaluatePositions(std::span<engine::Vector3> positions) const;

private:
    using Map = std::vector<std::pair<float, float>>;
    void InitializeDistanceMap();
    static void Set(Map& map, float key, float value);
    static float Lookup(const Map& map, float value);

    Map _distanceToProgress;
    Map _progressToDistance;
    engine::Vector3 _points[4];
    bool _enableDistanceMap = false;
    std::optional<float> _length;
};

}  // namespace corvane
