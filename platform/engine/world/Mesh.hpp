#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

// Geometry for mesh renderers: vertices with optional normals, colours and uvs, and a triangle index list
// (three indices per triangle).
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Setting the vertices recomputes the bounds. Triangles must be a multiple of three and point at
    // existing vertices; colours, normals and uvs must be empty or one per vertex (std::invalid_argument).
    void SetVertices(std::vector<Vector3> vertices);
    void SetTriangles(std::vector<int> triangles);
    void SetNormals(std::vector<Vector3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUVs(std::vector<Vector2> uv);
    void Clear();

    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();
    Bounds bounds() const { return bounds_; }
    // A number no other mesh state has had in this process: new on construction, on a copy and whenever the
    // geometry changes, so a GPU copy kept by address knows it is stale (even when a new mesh takes a freed
    // one's address).
    std::uint64_t revision() const { return revision_; }

    Mesh() : revision_(NextRevision()) {}
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    // A GPU copy of the mesh is freed with it.
    ~Mesh();

private:
    void CheckPerVertex(std::size_t count, const char* what) const;
    static std::uint64_t NextRevision();
    void Touch() { revision_ = NextRevision(); }

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    Bounds bounds_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
