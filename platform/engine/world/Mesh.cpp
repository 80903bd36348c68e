/*
 * Owns the vertex data, checks what is put in and keeps the bounds and the revision number in step
 * with it. Each setter checks first, then stores, then calls Touch, so a rejected list leaves the
 * mesh and its revision as they were. Vertices have to be set before the other lists, which are
 * checked against the current vertex count.
 */
#include "engine/world/Mesh.hpp"

#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/world/GpuCopies.hpp"

namespace engine {

// The counter starts at 1, so 0 is never handed out. Relaxed order is enough because callers need
// unique numbers only, not ordering with other memory.
std::uint64_t Mesh::NextRevision() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Reports the mesh to the GpuCopies listener, which is for the main thread only, so the last owner
// has to let go of a mesh there.
Mesh::~Mesh() { GpuCopies::Destroyed(*this); }

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      triangles_(other.triangles_),
      normals_(other.normals_),
      colors_(other.colors_),
      uv_(other.uv_),
      bounds_(other.bounds_),
      revision_(NextRevision()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name = other.name;
        vertices_ = other.vertices_;
        triangles_ = other.triangles_;
        normals_ = other.normals_;
        colors_ = other.colors_;
        uv_ = other.uv_;
        bounds_ = other.bounds_;
        Touch();
    }
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : name(std::move(other.name)),
      vertices_(std::move(other.vertices_)),
      triangles_(std::move(other.triangles_)),
      normals_(std::move(other.normals_)),
      colors_(std::move(other.colors_)),
      uv_(std::move(other.uv_)),
      bounds_(other.bounds_),
      revision_(NextRevision()) {
    // The source has lost its lists but keeps its address, so it needs a new number too; otherwise
    // a GPU copy held for that address would still look current.
    other.Touch();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        name = std::move(other.name);
        vertices_ = std::move(other.vertices_);
        triangles_ = std::move(other.triangles_);
        normals_ = std::move(other.normals_);
        colors_ = std::move(other.colors_);
        uv_ = std::move(other.uv_);
        bounds_ = other.bounds_;
        Touch();
        other.Touch();
    }
    return *this;
}

// A count of 0 passes, which is how a caller removes normals, colours or uvs again.
void Mesh::CheckPerVertex(std::size_t count, const char* what) const {
    if (count != 0 && count != vertices_.size())
        throw std::invalid_argument(std::string("Mesh: ") + what + " must be one per vertex");
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("Mesh: the triangle list is not a multiple of three");
    // Indices run from 0 to the vertex count less one: with 4 vertices, 3 is accepted and 4
    // throws.
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size())
            throw std::invalid_argument("Mesh: a triangle index is outside the vertices");
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckPerVertex(normals.size(), "normals");
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckPerVertex(colors.size(), "colours");
    colors_ = std::move(colors);
    Touch();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    CheckPerVertex(uv.size(), "uvs");
    uv_ = std::move(uv);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    bounds_ = Bounds();
    Touch();
}

void Mesh::RecalculateNormals() {
    // Starts from zero sums, so normals set by hand are discarded and a vertex shared by several
    // triangles adds up the contributions of them all.
    normals_.assign(vertices_.size(), Vector3::zero());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        auto a = static_cast<std::size_t>(triangles_[i]);
        auto b = static_cast<std::size_t>(triangles_[i + 1]);
        auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // The cross product's length is twice the area: larger faces weigh more. Clockwise winding seen
        // from the front, as the engine's left-handed convention has it.
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (auto& n : normals_) n = n.normalized();
    Touch();
}

void Mesh::RecalculateBounds() {
    // An empty mesh has no first vertex to start from, so it gets default bounds.
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex rather than zero, which would pull the origin into the box: x
    // values 5 and 6 must give 5..6, not 0..6.
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const auto& v : vertices_) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

}  // namespace engine
