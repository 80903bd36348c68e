/*
 * Builds a flat mesh with one thin quad per grid line and hands it to the object's MeshFilter;
 * each further Fit refills the same mesh.
 */
#include "puzzle/hud/PitGrid.hpp"

#include <cmath>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"

namespace Qor {

namespace {

// Corners are stored lower left, lower right, upper left, upper right. The index triples 0-2-1 and
// 3-1-2 wind the same way, so both halves face the same side.
void AddQuad(std::vector<engine::Vector3>& vertices, std::vector<int>& triangles, float x0, float y0, float x1,
             float y1) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}});
    triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 3, first + 1, first + 2});
}

}  // namespace

void PitGrid::Fit(float minX, float minY, float maxX, float maxY) {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    const float half = lineWidth * 0.5f;
    // Rounding up starts at the first whole coordinate inside: -2.5 to 2.5 gives lines at -2, -1,
    // 0, 1 and 2.
    for (float x = std::ceil(minX); x <= maxX; x += 1.0f) AddQuad(vertices, triangles, x - half, minY, x + half, maxY);
    for (float y = std::ceil(minY); y <= maxY; y += 1.0f) AddQuad(vertices, triangles, minX, y - half, maxX, y + half);
    if (!_mesh) _mesh = std::make_shared<engine::Mesh>();
    // Triangles first: the new vertex list may be shorter than the old one.
    _mesh->SetTriangles({});
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetTriangles(std::move(triangles));
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(_mesh);
}

}  // namespace Qor
