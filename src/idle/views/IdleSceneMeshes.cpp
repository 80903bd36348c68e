/*
 * Builds simple scenery objects from a mesh and a plain coloured material. ShapePart draws a named
 * shared mesh, sized through its transform, with a material from the per-colour cache. BoxObject
 * makes a new mesh and a new material for each object, with the size built into the vertices. Both
 * return the created object.
 */
#include "idle/views/IdleSceneMeshes.hpp"

#include <utility>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/MeshShapes.hpp"
#include "idle/views/IdleMissingAssets.hpp"

namespace corvane {

std::shared_ptr<engine::Mesh> IdleSceneMeshes::Box(engine::Vector3 size) {
    const engine::Vector3 h = size * 0.5f;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<int> triangles;
    // Each face: its normal and two axes spanning it, wound counter-clockwise seen from outside.
    const engine::Vector3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                         {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                                         {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& face : faces) {
        const engine::Vector3 n = face[0], u = face[1], v = face[2];
        // Corners are not shared between faces because each face needs its own normal, which gives
        // 24 vertices for the box.
        const int first = static_cast<int>(vertices.size());
        for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            // Corners are first placed on a cube from -1 to 1, then stretched by the half size.
            // For a size of (2, 4, 6), the first corner of the +x face is (1, -1, -1) and becomes
            // (1, -2, -3).
            const engine::Vector3 p = n + u * a + v * b;
            vertices.push_back(engine::Vector3::Scale(p, h));
            normals.push_back(n);
        }
        // For every face u x v points along -n, so the corners are taken in the order 0, 2, 1 and
        // 0, 3, 2 to turn the triangles outward.
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<engine::Material> IdleSceneMeshes::Colored(engine::Color color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor(color);
    return material;
}

// Looks for an exactly equal colour and adds a material only when none is found. Changing a
// returned material recolours every part that uses it.
const std::shared_ptr<engine::Material>& IdleSceneMeshes::SharedColored(engine::Color color) {
    static std::vector<std::pair<engine::Color, std::shared_ptr<engine::Material>>> materials;
    for (const auto& [c, material] : materials)
        if (c == color) return material;
    return materials.emplace_back(color, Colored(color)).second;
}

engine::GameObject& IdleSceneMeshes::ShapePart(engine::GameObject& parent, const char* name, const char* mesh,
                                               engine::Color color, engine::Vector3 position, engine::Vector3 scale) {
    std::shared_ptr<engine::Mesh> shape = engine::Resources::Load<engine::Mesh>(mesh);
    // The named shapes may not be registered yet, so a failed load registers them and tries once
    // more.
    if (shape == nullptr) {
        engine::MeshShapes::Register();
        shape = engine::Resources::Load<engine::Mesh>(mesh);
    }
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&parent.transform(), false);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    // The object is already named and placed, so a missing mesh leaves it in the scene without
    // anything to draw and the caller still gets a valid reference.
    if (shape == nullptr) {
        IdleMissingAssets::Report("mesh", mesh);
        return *object;
    }
    object->AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(shape));
    object->AddComponent<engine::MeshRenderer>().SetSharedMaterial(SharedColored(color));
    return *object;
}

engine::GameObject& IdleSceneMeshes::BoxObject(engine::GameObject* parent, const char* name, engine::Vector3 position,
                                               engine::Vector3 size, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // With no parent the position below is relative to the scene root.
    if (parent != nullptr) object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition(position);
    object->AddComponent<engine::MeshFilter>().SetSharedMesh(Box(size));
    object->AddComponent<engine::MeshRenderer>().SetSharedMaterial(Colored(color));
    return *object;
}

}  // namespace corvane
