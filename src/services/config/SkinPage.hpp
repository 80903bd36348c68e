#pragma once

#include <string>
#include <vector>

#include "model/types/SkinUnlockType.hpp"

namespace engine {
class Sprite;
}

namespace corvane {

// The groups of one skin page, in display order. Each entry holds its unlock way's number minus one (-1 for
// the `Money` skins, 0 for the `Level` skins), as the catalogues store them.
struct SkinsOnPage {
    std::vector<int32_t> SkinUnlock;
};

// One tab of the skin screen: its title key, the skin type it lists, its tab icon and its groups.
struct SkinPage {
    std::string LocalizedName;
    std::string Type;
    engine::Sprite* PageIcon = nullptr;
    SkinsOnPage Skins;
};

using SkinPageList = std::vector<SkinPage>;

}  // namespace corvane
