#pragma once

#include <memory>

#include "engine/Math.hpp"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace corvane {

// The plain shapes the idle world's scenery is made of, built in code.
class IdleSceneMeshes {
public:
    // An axis-aligned box of `size` centred on the origin, with a normal per face.
    static std::shared_ptr<engine::Mesh> Box(engine::Vector3 size);
    static std::shared_ptr<engine::Material> Colored(engine::Color color);
    // A child of `parent` at `position`, scaled to `scale`, drawing the named shape of the engine's mesh
    // shapes ("Mesh.Cube", "Mesh.Cone", ...) in `color`. The shapes and one material per colour are shared,
    // so equal parts draw together.
    static engine::GameObject& ShapePart(engine::GameObject& parent, const char* name, const char* mesh,
                                         engine::Color color, engine::Vector3 position, engine::Vector3 scale);
    // The shared material of a colour.
    static const std::shared_ptr<engine::Material>& SharedColored(engine::Color color);
    // A child of `parent` at `position` drawing a box of `size` in `color`.
    static engine::GameObject& BoxObject(engine::GameObject* parent, const char* name, engine::Vector3 position,
                                         engine::Vector3 size, engine::Color color);
};

}  // namespace corvane
