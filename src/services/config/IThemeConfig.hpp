/*
 * Keeps a theme's properties in one macro list, which applies a caller-supplied macro X to a type,
 * a name and a field name, and builds from it an interface with one pure virtual getter per entry.
 * Other code can expand the same list with its own X, so that declarations, storage and reading
 * stay in step. The getters hand out const references, so the implementing object owns the values
 * and a caller must not keep a reference beyond that object's life. A new property needs one new
 * entry here, and a class that implements the interface stays abstract until it defines the added
 * getter.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "services/config/ThemeStyles.hpp"
#include "tween/Ease.hpp"

namespace corvane {

// Every property of a theme, in the interface's order: X(type, property name, field name). The one list
// serves the interface, the asset class and its reader.
#define CORVANE_THEME_PROPERTIES(X)                                                 \
    X(ThemeSound, Music, _music)                                                    \
    X(engine::Color, CameraBackgroundColor, _cameraBackgroundColor)                 \
    X(engine::Color, BannerBackgroundColor, _bannerBackgroundColor)                 \
    X(engine::Color, SplashScreenLogoColor, _splashScreenLogoColor)                 \
    X(std::string, Id, _id)                                                         \
    X(UiBottomUiButtonStyleContent, BottomUiButton, _bottomUiButton)                \
    X(engine::Color, AsyncLoadingInnerColor, _asyncLoadingInnerColor)               \
    X(engine::Color, AsyncLoadingOuterColor, _asyncLoadingOuterColor)               \
    X(float, AsyncLoadingFadeInDuration, _asyncLoadingFadeInDuration)               \
    X(UiBackgroundStyleContent, Background, _background)                            \
    X(UiBackgroundStyleContent, GdprBackground, _gdprBackground)                    \
    X(UiBackgroundStyleContent, PopupBackground, _popupBackground)                  \
    X(UiBackgroundStyleContent, AsyncLoadingBackground, _asyncLoadingBackground)    \
    X(UiButtonStyleContent, Button, _button)                                        \
    X(UiButtonStyleContent, Accent1Button, _accent1Button)                          \
    X(UiButtonStyleContent, DeclineButton, _declineButton)                          \
    X(UiButtonStyleContent, SubtleButton, _subtleButton)                            \
    X(UiButtonStyleContent, LightButton, _lightButton)                              \
    X(UiButtonStyleContent, Accent2Button, _accent2Button)                          \
    X(UiButtonStyleContent, RewardButton, _rewardButton)                            \
    X(UiThemeableImageStyleContent, UiThemeableImage, _uiThemeableImage)            \
    X(UiImageButtonStyleContent, UiImageButton, _uiImageButton)                     \
    X(UiImageButtonStyleContent, PlayButton, _playButton)                           \
    X(UiLabelStyleContent, Copy, _copy)                                             \
    X(UiLabelStyleContent, Title, _title)                                           \
    X(UiLabelStyleContent, PopupCopy, _popupCopy)                                   \
    X(UiLabelStyleContent, PopupTitle, _popupTitle)                                 \
    X(UiLabelStyleContent, GdprCopy, _gdprCopy)                                     \
    X(UiLabelStyleContent, GdprTitle, _gdprTitle)                                   \
    X(UiLabelStyleContent, ButtonText, _buttonText)                                 \
    X(UiLabelStyleContent, AccentButtonText, _accentButtonText)                     \
    X(UiLabelStyleContent, DeclineButtonText, _declineButtonText)                   \
    X(UiLabelStyleContent, SubtleButtonText, _subtleButtonText)                     \
    X(UiLabelStyleContent, LightButtonText, _lightButtonText)                       \
    X(UiLabelStyleContent, InputFieldPopup, _inputFieldPopup)                       \
    X(UiLabelStyleContent, InputFieldPlaceholderPopup, _inputFieldPlaceholderPopup) \
    X(std::vector<UiLabelFontOverwrite>, FontOverwrite, _fontOverwrite)             \
    X(ThemeSprite, PopupSprite, _popupSprite)                                       \
    X(engine::Color, PopupColor, _popupColor)                                       \
    X(float, PopupAnimationBlur, _popupAnimationBlur)                               \
    X(float, PopupAnimationDuration, _popupAnimationDuration)                       \
    X(tween::Ease, PopupAnimationEase, _popupAnimationEase)                         \
    X(float, ScreenAnimationDuration, _screenAnimationDuration)                     \
    X(tween::Ease, ScreenAnimationEase, _screenAnimationEase)                       \
    X(ThemeSprite, ScrollbarSprite, _scrollbarSprite)                               \
    X(engine::Color, ScrollbarColor, _scrollbarColor)                               \
    X(ThemeSprite, SwitchOuterSprite, _switchOuterSprite)                           \
    X(ThemeSprite, SwitchInnerSprite, _switchInnerSprite)                           \
    X(ThemeSprite, SwitchKnobSprite, _switchKnobSprite)                             \
    X(engine::Color, SwitchOuterColor, _switchOuterColor)                           \
    X(engine::Color, SwitchInnerOnColor, _switchInnerOnColor)                       \
    X(engine::Color, SwitchInnerOffColor, _switchInnerOffColor)                     \
    X(engine::Color, SwitchKnobColor, _switchKnobColor)                             \
    X(engine::Color, SwitchOuterDisabledColor, _switchOuterDisabledColor)           \
    X(engine::Color, SwitchInnerDisabledOnColor, _switchInnerDisabledOnColor)       \
    X(engine::Color, SwitchInnerDisabledOffColor, _switchInnerDisabledOffColor)     \
    X(engine::Color, SwitchKnobDisabledColor, _switchKnobDisabledColor)             \
    X(WorldLabelStyleContent, WorldText, _worldText)                                \
    X(std::vector<WorldLabelFontOverwrite>, WorldFontOverwrite, _worldFontOverwrite)

// One theme's look-and-feel values as the rest of the program sees them (read-only).
class IThemeConfig {
public:
    // Virtual, so that deleting an implementation through a pointer to this interface runs its own
    // destructor and releases the shared sprites, sounds and fonts it holds.
    virtual ~IThemeConfig() = default;

// For X(float, PopupAnimationBlur, _popupAnimationBlur) this gives `virtual const float&
// PopupAnimationBlur() const = 0;`. The field name is dropped, because an interface has no
// storage; it is in the list for expansions that do. Since even a float comes back by reference,
// an implementation must return a member or another lasting object, not a temporary. The
// preprocessor splits arguments at commas without regard to angle brackets, so a type with two
// template parameters needs an alias before it can stand in the list.
#define CORVANE_THEME_GETTER(Type, Name, Field) virtual const Type& Name() const = 0;
    // The getters are declared in list order. A backslash joins the lines of the list before
    // comments are removed, so a `//` comment on an entry would swallow the entries after it. The
    // helper macro is undefined right after its use, so that its name does not reach including
    // files, while the list itself stays defined for them.
    CORVANE_THEME_PROPERTIES(CORVANE_THEME_GETTER)
#undef CORVANE_THEME_GETTER

protected:
    IThemeConfig() = default;
    IThemeConfig(const IThemeConfig&) = default;
    // Copying and assignment are protected: a derived class can still be copied whole, but outside
    // code cannot assign through two interface references, which would compile and copy none of
    // the theme's values.
    IThemeConfig& operator=(const IThemeConfig&) = default;
};

}  // namespace corvane
