#pragma once

#include <string>

#include "puzzle/provider/AbstractDefaultLevelProvider.hpp"

namespace corvane {

// A level provider for games with progress skins and chests: a win opens the game's skin popup
// ("<game> LevelCompleteSkinPopup") while a progress skin is still locked from `MinLevelForProgressSkin` on, else
// "<game> LevelCompletePopup", both by built-in name after `WinAnimationDuration`; when the level just won made a
// chest due (`ChestReady`), the chests popup opens in their place.
class AbstractDefaultSkinLevelProvider : public AbstractDefaultLevelProvider {
public:
    using AbstractDefaultLevelProvider::AbstractDefaultLevelProvider;

    void OnLevelComplete(int level) override;

    // The asset name of the popup a win of `level` opens (without chests).
    std::string CompletePopupName(int level) const;

protected:
    using AbstractDefaultLevelProvider::OpenDefaultCompletePopup;
    void OpenDefaultCompletePopup(const std::string& assetName) override;
};

}  // namespace corvane
