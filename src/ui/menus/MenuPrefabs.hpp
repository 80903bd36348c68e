#pragma once

#include <string_view>

#include "engine/Math.hpp"
#include "services/config/ThemeStyles.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class UiButton;
class UiImageButton;
class UiLabel;
class UiSwitch;

// The framework's menu screens as the program ships them, built in code: the main menu (the game module's
// "QorMainMenu" asset) and the settings screen ("SettingsScreen"). Widgets are named after the view fields
// that hold them (`PlayButton`, `SoundButton`, ...), which is also how scripted presses find them; a view
// finds its widgets again by these names, so they are unique within a screen. Positions
// are in the canvas's reference units (1080 x 1920), from the parent's centre.
class MenuPrefabs {
public:
    static void BuildMainMenu(engine::GameObject& root);
    static void BuildSettingsScreen(engine::GameObject& root);
    // The settings screen under its asset name, unless a builder of that name is already there.
    static void RegisterPrefabs();

    // Parts the menus' and popups' builders share.
    // A rectangle under `parent`, anchored at its centre.
    static engine::GameObject& UiChild(engine::GameObject& parent, const char* name, engine::Vector2 size,
                                       engine::Vector2 position = {0.0f, 0.0f});
    // A rectangle that fills `parent`.
    static engine::GameObject& Stretched(engine::GameObject& parent, const char* name);
    // The theme's background over the whole of `root`.
    static void AddBackground(engine::GameObject& root, UiBackgroundStyle style = UiBackgroundStyle::Background);
    // A label showing the text of `key` (the label keeps its authored size; the theme gives the font).
    static UiLabel& Label(engine::GameObject& object, std::string_view key, float fontSize);
    // A themed button with a label showing the text of `key`.
    static UiButton& TextButton(engine::GameObject& parent, const char* name, std::string_view key,
                                engine::Vector2 size, engine::Vector2 position,
                                UiButtonStyle style = UiButtonStyle::Button);
    // A themed icon button showing the sprite `sprite` (a name of the shipped UI images).
    static UiImageButton& IconButton(engine::GameObject& parent, const char* name, const char* sprite,
                                     engine::Vector2 size, engine::Vector2 position);
    // The root of a popup asset: fills the canvas, fades through its canvas group and animates the returned
    // panel of the popup look (size in reference units, centred). A blocking popup gets an inactive back
    // button, so the back key is held while it shows instead of closing it.
    static engine::GameObject& PopupPanel(engine::GameObject& root, engine::Vector2 size, bool blocking = false);
    // The themed back arrow of a screen or popup.
    static UiImageButton& BackButton(engine::GameObject& parent, engine::Vector2 position);
    // A row of a settings-like list: a button as wide as the list with its label at the left, and the switch
    // at a row's right end that only shows the setting (the row's button takes the press).
    static UiButton& ListRowButton(engine::GameObject& list, const char* name, std::string_view key);
    static UiSwitch& ListRowSwitch(engine::GameObject& row, const char* name);
};

}  // namespace corvane
