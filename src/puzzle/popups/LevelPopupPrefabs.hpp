#pragma once

namespace engine {
class GameObject;
}

namespace corvane {

// The level-end popups as the game ships them, and the main menu with the level to play above Play.
class LevelPopupPrefabs {
public:
    // "QorLevelCompletePopup": the puzzle's complete popup with the coin reward.
    static void BuildCurrencyCompletePopup(engine::GameObject& root);
    // "QorLevelCompleteSkinPopup": the framework's complete popup.
    static void BuildCompletePopup(engine::GameObject& root);
    // "QorLevelFailPopup".
    static void BuildFailPopup(engine::GameObject& root);
    // "QorMainMenu": the framework's main menu with the current level's number above Play.
    static void BuildMainMenu(engine::GameObject& root);
    static void Register();
};

}  // namespace corvane
