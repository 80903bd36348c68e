#pragma once

namespace Qor {

// The puzzle game's skin types: the blocks on the board and the scenery around it.
struct SkinType {
    static constexpr const char* Placeable = "Placeable";
    static constexpr const char* Environment = "Environment";
};

}  // namespace Qor
