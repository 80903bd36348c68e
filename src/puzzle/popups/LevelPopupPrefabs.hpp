#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace corvane {

class LevelEndPopupView;

// The level-end popups as the game ships them, and the main menu with the level to play above Play.
class LevelPopupPrefabs {
public:
    // "QorLevelCompletePopup": the puzzle's complete popup with the coin reward.
    static void BuildCurrencyCompletePopup(engine::GameObject& root);
    // The framework's complete popup.
    static void BuildCompletePopup(engine::GameObject& root);
    // "QorLevelCompleteSkinPopup": the complete popup with the coin reward and the progress skin's bar.
    static void BuildSkinCompletePopup(engine::GameObject& root);
    // "QorLevelFailPopup".
    static void BuildFailPopup(engine::GameObject& root);
    // "QorMainMenu": the framework's main menu with the current level's number above Play.
    static void BuildMainMenu(engine::GameObject& root);
    static void Register();

    // The panel every end-of-play popup shares, filled into `view`: the popup look over the whole screen, the
    // emoji, the title (set at every link), the subtitle, Continue and the hidden back arrow (the back key does
    // nothing at the end of a level or a challenge).
    struct EndPanel {
        engine::GameObject& panel;
        engine::Image& emoji;
    };
    static EndPanel BuildEndPanel(engine::GameObject& root, LevelEndPopupView& view, const char* emojiSprite,
                                  std::string_view subtitleKey, std::string_view continueKey);
};

}  // namespace corvane
