#pragma once

namespace Qor {

// The skin screen ("SkinScreen"): title, tabs, the pages' scrolling grids, the bottom bar with its three
// buttons, the coin display, and the templates of pages, tabs, rows, headings and the cells of each unlock
// way ("SkinCellMoney", "SkinCellLevel", "SkinCellInstagram", "SkinCellProgress", "SkinCellBuy",
// "SkinCellRewarded", "SkinCellRewardedRandom", "SkinCellTime"). Also tells the cells how block skins look.
class SkinPrefabs {
public:
    static void Register();
};

}  // namespace Qor
