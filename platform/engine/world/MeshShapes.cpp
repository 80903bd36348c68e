/*
 * Builds simple meshes by computing corner points and passing them through a Builder, which
 * collects vertices and triangles and turns them into a Mesh at the end. Sphere and RoundedCube
 * share Lathe and differ only in the function that moves each point; the other shapes lay out
 * their faces directly. Faces do not share vertices, so the recomputed normals stay flat per face.
 * Register offers the shapes to Resources under the names that Names lists.
 */
#include "engine/world/MeshShapes.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Resources.hpp"
#include "engine/world/Mesh.hpp"

namespace engine {

namespace {

// Triangles of a convex shape around the origin: each is turned so that it faces away from the centre.
class Builder {
public:
    int Add(Vector3 v) {
        vertices.push_back(v);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) {
        const Vector3 pa = vertices[static_cast<std::size_t>(a)];
        const Vector3 pb = vertices[static_cast<std::size_t>(b)];
        const Vector3 pc = vertices[static_cast<std::size_t>(c)];
        const Vector3 normal = Vector3::Cross(pc - pa, pb - pa);
        // Tests the squared length, so cross products shorter than about 1e-6 are dropped.
        // Vertices already added stay in the list, unused by this triangle.
        if (normal.sqrMagnitude() < 1e-12f) return;  // degenerate at a pole
        const Vector3 centre = (pa + pb + pc) * (1.0f / 3.0f);
        if (Vector3::Dot(normal, centre) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Splits along the a-c diagonal, so the corners must go round the outline in order; crossed
    // corners would give two overlapping halves.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the lists out, so a Builder serves for one mesh only. Vertices go in before triangles
    // because SetTriangles checks each index against them, and the normals need both.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = std::move(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        return mesh;
    }

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// std::pow gives NaN for a negative base with a fractional exponent, so the power is taken of the
// magnitude and the sign put back: -0.25 with exponent 0.5 gives -0.5.
float SignedPower(float value, float exponent) { return std::copysign(std::pow(std::fabs(value), exponent), value); }

// A sphere of `rings` x `segments` points, each put through `shape`; every face has its own vertices so
// that flat shading shows its edges.
template <class Shape>
std::shared_ptr<Mesh> Lathe(int rings, int segments, std::string name, Shape shape) {
    Builder b;
    // theta runs from the top pole (ring 0) to the bottom one (ring == rings), and phi once round
    // the y axis. The point lies on a unit sphere before `shape` changes it.
    const auto point = [&](int ring, int segment) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
        return shape(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    // Each quad adds four vertices of its own, so 8 rings by 16 segments give 128 quads and 512
    // vertices. The compiler may run the four Add calls in any order; that changes the numbering
    // only, as each call returns its own index. In the first ring the two upper corners coincide,
    // so one half of the quad is dropped. A zero count gives an empty mesh.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            b.Quad(b.Add(point(r, s)), b.Add(point(r, s + 1)), b.Add(point(r + 1, s + 1)), b.Add(point(r + 1, s)));
    return b.Finish(std::move(name));
}

}  // namespace

std::shared_ptr<Mesh> MeshShapes::Cube(std::string name) {
    Builder b;
    const float h = 0.5f;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // u must be perpendicular to n, or the cross product below is zero and the face collapses;
        // x faces therefore take the y axis and the others the x axis. For n = (0, 0, 1), u is (1,
        // 0, 0), v is (0, 1, 0) and the first corner is (-0.5, -0.5, 0.5).
        const Vector3 u = std::fabs(n.x) > 0.5f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 v = Vector3::Cross(n, u);
        b.Quad(b.Add((n - u - v) * h), b.Add((n + u - v) * h), b.Add((n + u + v) * h), b.Add((n - u + v) * h));
    }
    return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> MeshShapes::RoundedCube(float roundness, std::string name) {
    // A superellipsoid: the sphere's coordinates raised to a power below 1 push it out towards the cube.
    const float exponent = 0.15f + 0.85f * std::fmin(1.0f, std::fmax(0.0f, roundness));
    return Lathe(10, 20, std::move(name), [exponent](float x, float y, float z) {
        return Vector3(SignedPower(x, exponent), SignedPower(y, exponent), SignedPower(z, exponent)) * 0.5f;
    });
}

std::shared_ptr<Mesh> MeshShapes::Gem(std::string name) {
    Builder b;
    const int sides = 8;
    const float top = 0.3f, girdle = 0.1f, bottom = -0.5f;
    // `turn` shifts a point by a fraction of a step. With 8 sides a step is 45 degrees, so 0.5
    // sets the table's corners 22.5 degrees on, midway between those of the girdle.
    const auto ring = [&](float radius, float y, int i, float turn) {
        const float a = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + turn) / sides;
        return Vector3(radius * std::cos(a), y, radius * std::sin(a));
    };
    for (int i = 0; i < sides; ++i) {
        // The table on top, the crown's facets down to the girdle, the pavilion to the point below.
        b.Triangle(b.Add({0, top, 0}), b.Add(ring(0.3f, top, i, 0.5f)), b.Add(ring(0.3f, top, i + 1, 0.5f)));
        b.Quad(b.Add(ring(0.3f, top, i, 0.5f)), b.Add(ring(0.3f, top, i + 1, 0.5f)),
               b.Add(ring(0.5f, girdle, i + 1, 0)), b.Add(ring(0.5f, girdle, i, 0)));
        b.Triangle(b.Add(ring(0.3f, top, i + 1, 0.5f)), b.Add(ring(0.5f, girdle, i + 1, 0)),
                   b.Add(ring(0.5f, girdle, i + 2, 0)));
        b.Triangle(b.Add(ring(0.5f, girdle, i, 0)), b.Add(ring(0.5f, girdle, i + 1, 0)), b.Add({0, bottom, 0}));
    }
    return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> MeshShapes::Cylinder(int sides, std::string name) {
    Builder b;
    const auto at = [sides](int i, float y) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        return Vector3(0.5f * std::cos(a), y, 0.5f * std::sin(a));
    };
    // Each step makes one wall quad and a wedge of both caps, 10 vertices in all, or 160 for 16
    // sides. The last step asks for i + 1 == sides, a full turn, which closes the wall without
    // wrapping an index. Fewer than 3 sides enclose no volume.
    for (int i = 0; i < sides; ++i) {
        b.Quad(b.Add(at(i, -0.5f)), b.Add(at(i + 1, -0.5f)), b.Add(at(i + 1, 0.5f)), b.Add(at(i, 0.5f)));
        b.Triangle(b.Add({0, 0.5f, 0}), b.Add(at(i, 0.5f)), b.Add(at(i + 1, 0.5f)));
        b.Triangle(b.Add({0, -0.5f, 0}), b.Add(at(i, -0.5f)), b.Add(at(i + 1, -0.5f)));
    }
    return b.Finish(std::move(name));
}

std::shared_ptr<Mesh> MeshShapes::Sphere(int rings, int segments, std::string name) {
    return Lathe(rings, segments, std::move(name), [](float x, float y, float z) { return Vector3(x, y, z) * 0.5f; });
}

std::shared_ptr<Mesh> MeshShapes::Cone(int sides, std::string name) {
    Builder b;
    const auto at = [sides](int i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        return Vector3(0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a));
    };
    // One slanted face up to the tip and one wedge of the base per side; the two have separate
    // vertices, which keeps the rim a hard edge.
    for (int i = 0; i < sides; ++i) {
        b.Triangle(b.Add({0, 0.5f, 0}), b.Add(at(i)), b.Add(at(i + 1)));
        b.Triangle(b.Add({0, -0.5f, 0}), b.Add(at(i)), b.Add(at(i + 1)));
    }
    return b.Finish(std::move(name));
}

const std::vector<std::string>& MeshShapes::Names() {
    // Must list the same names as Register below, as nothing ties the two together.
    static const std::vector<std::string> names = {"Mesh.Cube",     "Mesh.RoundedCube", "Mesh.Gem",
                                                   "Mesh.Cylinder", "Mesh.Sphere",      "Mesh.Cone"};
    return names;
}

void MeshShapes::Register() {
    // The lambda is needed because a plain function pointer would lose the default arguments.
    Resources::Register<Mesh>("Mesh.Cube", [] { return Cube(); });
    Resources::Register<Mesh>("Mesh.RoundedCube", [] { return RoundedCube(); });
    Resources::Register<Mesh>("Mesh.Gem", [] { return Gem(); });
    Resources::Register<Mesh>("Mesh.Cylinder", [] { return Cylinder(); });
    Resources::Register<Mesh>("Mesh.Sphere", [] { return Sphere(); });
    Resources::Register<Mesh>("Mesh.Cone", [] { return Cone(); });
}

}  // namespace engine
