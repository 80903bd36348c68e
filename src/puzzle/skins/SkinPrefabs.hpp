#pragma once

namespace engine {
class GameObject;
}

namespace corvane {
class SkinProgressView;
}

namespace Qor {

// The skin screen ("SkinScreen"): title, tabs, the pages' scrolling grids, the bottom bar with its three
// buttons, the coin display, and the templates of pages, tabs, rows, headings and the cells of each unlock
// way ("SkinCellMoney", "SkinCellLevel", "SkinCellInstagram", "SkinCellProgress", "SkinCellBuy",
// "SkinCellRewarded", "SkinCellRewardedRandom", "SkinCellTime"). Also tells the cells how block skins look.
class SkinPrefabs {
public:
    static void Register();
    // The progress bar of the level-complete skin popup on `object` (about 400 by 170 units): the bar with
    // its percentage, the skin's picture with the flare behind it, and the take and decline buttons.
    static corvane::SkinProgressView& BuildSkinProgress(engine::GameObject& object);
};

}  // namespace Qor
