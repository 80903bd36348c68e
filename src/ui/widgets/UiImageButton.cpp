/*
 * Supplies the tints, clip and pitch that UiButtonBase asks for. Each request goes through
 * Content(), which looks up the current theme's record anew. Without an element or a theme there
 * is no record: nothing is tinted, the clip is null and the pitch is 0.
 */
#include "ui/widgets/UiImageButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

const UiImageButtonStyleContent& UiImageButton::GetStyleContent(const IThemeConfig& theme, UiImageButtonStyle) {
    return theme.UiImageButton();
}

void UiImageButton::Awake() {
    if (UiImage* hitArea = HitArea.Get(gameObject())) hitArea->Color(engine::Color(0, 0, 0, 0));
}

// IsThemeable is not checked here: UiButtonBase checks it before it asks for a look, while sounds
// do not depend on it.
const UiImageButtonStyleContent* UiImageButton::Content() const {
    corvane::UiElement* element = UiElement();
    IThemeConfig* theme = element ? element->Theme() : nullptr;
    return theme ? &GetStyleContent(*theme, Style) : nullptr;
}

void UiImageButton::Tint(engine::Color UiImageButtonStyleContent::*color) {
    const UiImageButtonStyleContent* content = Content();
    UiImage* image = Image.Get(gameObject());
    // A set Image reference wins; otherwise the UiImage on the button's own object is tinted.
    if (!image) image = GetComponent<UiImage>();
    if (content && image) image->Color(content->*color);
}

engine::AudioClip* UiImageButton::StyleSound() {
    const UiImageButtonStyleContent* content = Content();
    return content ? content->Sound.get() : nullptr;
}

float UiImageButton::StylePitch() {
    const UiImageButtonStyleContent* content = Content();
    return content ? content->Pitch : 0.0f;
}

}  // namespace corvane
