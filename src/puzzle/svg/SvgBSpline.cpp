#include "puzzle/svg/SvgBSpline.hpp"

#include <algorithm>

namespace corvane {

using engine::Vector3;

SvgBSpline::SvgBSpline(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end)
    : _points{start, control1, control2, end} {}

void SvgBSpline::EnableDistanceMap(bool enable) {
    _enableDistanceMap = enable;
    if (enable) InitializeDistanceMap();
}

float SvgBSpline::Length() {
    if (!_length) InitializeDistanceMap();
    return *_length;
}

engine::Bounds SvgBSpline::GetBounds() const {
    std::vector<Vector3> positions(static_cast<std::size_t>(std::max(Iterations, 1)));
    EvaluatePositions(positions);
    Vector3 mn = positions.front(), mx = positions.front();
    for (const Vector3& p : positions) {
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    engine::Bounds bounds;
    bounds.SetMinMax(mn, mx);
    return bounds;
}

Vector3 SvgBSpline::EvaluatePosition(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return _points[0] * (u * u * u) + _points[1] * (3 * u * u * t) + _points[2] * (3 * u * t * t) +
           _points[3] * (t * t * t);
}

Vector3 SvgBSpline::EvaluateTangent(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return (_points[1] - _points[0]) * (3 * u * u) + (_points[2] - _points[1]) * (6 * u * t) +
           (_points[3] - _points[2]) * (3 * t * t);
}

SplineResult SvgBSpline::Evaluate(float t) const { return {EvaluatePosition(t), EvaluateTangent(t)}; }

Vector3 SvgBSpline::EvaluatePositionFromDistance(float distance) {
    return EvaluatePosition(DistanceToProgress(distance));
}

SplineResult SvgBSpline::EvaluateFromDistance(float distance) { return Evaluate(DistanceToProgress(distance)); }

float SvgBSpline::DistanceToProgress(float distance) {
    if (!_enableDistanceMap) EnableDistanceMap(true);
    return Lookup(_distanceToProgress, distance);
}

float SvgBSpline::ProgressToDistance(float progress) {
    if (!_enableDistanceMap) EnableDistanceMap(true);
    return Lookup(_progressToDistance, progress);
}

void SvgBSpline::EvaluatePositions(std::span<Vector3> positions) const {
    const std::size_t n = positions.size();
    if (n == 0) return;
    // A single point is the start of the curve.
    const float step = n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
    for (std::size_t k = 0; k < n; ++k) positions[k] = EvaluatePosition(step * static_cast<float>(k));
}

void SvgBSpline::InitializeDistanceMap() {
    _distanceToProgress.clear();
    _progressToDistance.clear();
    const int iterations = std::max(Iterations, 2);
    std::vector<Vector3> positions(static_cast<std::size_t>(iterations));
    EvaluatePositions(positions);
    const float step = 1.0f / static_cast<float>(iterations - 1);
    float length = 0;
    for (int k = 0; k < iterations; ++k) {
        if (k > 0) length += Vector3::Distance(positions[k - 1], positions[k]);
        const float progress = step * static_cast<float>(k);
        Set(_distanceToProgress, length, progress);
        Set(_progressToDistance, progress, length);
    }
    _length = length;
}

// A repeated key (two samples at one place) keeps its first position in the map and takes the later value.
void SvgBSpline::Set(Map& map, float key, float value) {
    for (auto& entry : map) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    map.emplace_back(key, value);
}

float SvgBSpline::Lookup(const Map& map, float value) {
    if (map.empty()) return 0;
    float previousKey = 0;
    float previousValue = map.front().second;
    for (const auto& [key, mapped] : map) {
        if (key >= value) {
            if (previousKey == key) return mapped;
            const float factor = std::clamp((value - previousKey) / (key - previousKey), 0.0f, 1.0f);
            return previousValue + (mapped - previousValue) * factor;
        }
        previousKey = key;
        previousValue = mapped;
    }
    return map.back().second;
}

}  // namespace corvane
