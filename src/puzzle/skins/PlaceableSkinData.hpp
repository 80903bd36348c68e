#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "model/types/SkinData.hpp"

namespace engine {
class Mesh;
class Sprite;
class Texture2D;
}  // namespace engine

namespace Qor {

// A block skin: the look of the blocks of each occupant (the player first, then the enemies).
class PlaceableSkinData : public corvane::SkinData {
public:
    std::string Type() const override { return "Placeable"; }

    // One entry per occupant.
    std::vector<engine::Color> Colors;
    std::vector<std::shared_ptr<engine::Texture2D>> Textures;
    // An entry may be empty: the block then uses the configuration's default mesh.
    std::vector<std::shared_ptr<engine::Mesh>> Mesh;
    // The icon of one remaining move, or none.
    std::shared_ptr<engine::Sprite> MovesIcon;
};

}  // namespace Qor
