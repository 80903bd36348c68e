#pragma once

#include <memory>

#include "model/types/SkinData.hpp"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Qor {

// An environment skin: what surrounds the board.
class EnvironmentSkinData : public corvane::SkinData {
public:
    std::string Type() const override { return "Environment"; }

    // Template object carrying an EnvironmentView, or none.
    engine::GameObject* EnvironmentView = nullptr;
    std::shared_ptr<engine::Material> GroundMaterial;
    std::shared_ptr<engine::Material> GridMaterial;
    // The game's buttons and the moves row get opaque plates.
    bool OpaqueButtons = false;
};

}  // namespace Qor
