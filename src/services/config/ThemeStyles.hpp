/*
 * Defines the style names a widget can ask for and the plain records that hold a theme's values
 * for them. A button record names a label style, which links it to the matching text record; the
 * other records stand alone. Sprites, sounds and fonts are shared pointers, so copying a record
 * shares the asset and does not duplicate it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Math.hpp"

namespace engine {
// Forward declarations are enough to hold and copy the shared pointers below; code that uses the
// asset itself needs the full type.
class AudioClip;
class FontAsset;
class Sprite;
}  // namespace engine

namespace corvane {

// The style a widget asks the theme for. Values outside the listed members fall back to the first member.
enum class UiBackgroundStyle { Background = 0, GdprBackground = 1, PopupBackground = 2, AsyncLoadingBackground = 3 };
// The numbers follow no name order: Accent2 is 5, not 2. Give a new style an unused number, so
// that existing values keep their meaning.
enum class UiButtonStyle { Button = 0, Accent1 = 1, Decline = 2, Subtle = 3, Light = 4, Accent2 = 5, Reward = 6 };
enum class UiLabelStyle {
    Copy = 0,
    Title = 1,
    PopupCopy = 2,
    PopupTitle = 3,
    GdprCopy = 4,
    GdprTitle = 5,
    ButtonText = 6,
    AccentButtonText = 7,
    DeclineButtonText = 8,
    SubtleButtonText = 9,
    LightButtonText = 10,
    InputFieldPopup = 11,
    InputFieldPlaceholderPopup = 12,
};
enum class UiThemeableImageStyle { Ui = 0 };
enum class UiImageButtonStyle { Ui = 0 };
enum class WorldLabelStyle { Text = 0 };

// The style-content records a theme holds: plain data authored in the themes asset.
using ThemeSprite = std::shared_ptr<engine::Sprite>;
using ThemeSound = std::shared_ptr<engine::AudioClip>;
using ThemeFont = std::shared_ptr<engine::FontAsset>;

struct UiBackgroundStyleContent {
    ThemeSprite Sprite;
    // The member hides the type's short name inside the struct, so the type must stay qualified.
    engine::Color Color;
};

struct UiButtonStyleContent {
    ThemeSprite Sprite;
    engine::Color UpColor;
    engine::Color DownColor;
    engine::Color DisabledColor;
    // Selects the text style that goes with the button; unset, it is Copy, the member numbered 0.
    UiLabelStyle LabelStyle = UiLabelStyle::Copy;
    ThemeSound Sound;
    // 0: no click sound.
    float Pitch = 0;
};

struct UiThemeableImageStyleContent {
    engine::Color Color;
};

struct UiImageButtonStyleContent {
    engine::Color UpColor;
    engine::Color DownColor;
    engine::Color DisabledColor;
    ThemeSound Sound;
    // 0: no click sound.
    float Pitch = 0;
};

struct UiLabelStyleContent {
    ThemeFont Font;
    engine::Color Color;
    float MaxSize = 0;
};

struct WorldLabelStyleContent {
    ThemeFont Font;
    std::string Material;
    engine::Color Color;
    float MaxSize = 0;
};

struct UiLabelFontOverwrite {
    ThemeFont Font;
    std::string Language;
};

struct WorldLabelFontOverwrite {
    ThemeFont Font;
    std::string Material;
    std::string Language;
};

struct UiBottomUiButtonStyleContent {
    ThemeSound Sound;
    engine::Color BorderColor;
    engine::Color IconColor;
    engine::Color LabelColor;
    // Both factors start at 1 and not at 0, unlike the other numbers in these records.
    float AlphaOnPress = 1;
    float AlphaOnDisable = 1;
};

}  // namespace corvane
