#pragma once

#include <span>

#include "engine/Math.hpp"

namespace corvane {

// Helpers for 3D integer vectors and their sequences, and two for 3D float vectors.
class Vector3IntExtensions {
public:
    static engine::Vector3Int SetX(engine::Vector3Int v, int x) { return {x, v.y, v.z}; }
    static engine::Vector3Int SetY(engine::Vector3Int v, int y) { return {v.x, y, v.z}; }
    static engine::Vector3Int SetZ(engine::Vector3Int v, int z) { return {v.x, v.y, z}; }
    static engine::Vector3Int Abs(engine::Vector3Int v);
    static engine::Vector2Int XZ(engine::Vector3Int v) { return {v.x, v.z}; }
    // The smallest box holding every point (a single point: size 0). std::invalid_argument when empty.
    static engine::BoundsInt GetBounds(std::span<const engine::Vector3Int> points);
    // The mean point; zero for no points.
    static engine::Vector3 GetCenter(std::span<const engine::Vector3Int> points);
    // The largest absolute coordinate.
    static float Max(engine::Vector3 v);
    // The length of the polyline through the points (0 for one). std::invalid_argument when empty.
    static float GetTotalLength(std::span<const engine::Vector3> points);
};

}  // namespace corvane
