/*
 * Each button state ends in ApplyLook, which fetches the record of the current style from the
 * element's theme and writes it to the image and label. The sound and pitch come from the same
 * record. Nothing is cached, so a changed Style or theme shows at the next state update.
 */
#include "ui/widgets/UiButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

UiImage* UiButton::ImageOf() const {
    if (UiImage* image = Image.Get(gameObject())) return image;
    return GetComponent<UiImage>();
}

// The search covers children and inactive objects, so a hidden label is found as well.
UiLabel* UiButton::LabelOf() const {
    if (UiLabel* label = Label.Get(gameObject())) return label;
    return gameObject().GetComponentInChildren<UiLabel>(true);
}

std::string UiButton::Text() const {
    UiLabel* label = LabelOf();
    return label ? label->Text() : std::string();
}

void UiButton::Text(std::string_view value) {
    if (UiLabel* label = LabelOf()) label->Text(value);
}

std::string UiButton::LocalizeTextKey() const {
    UiLabel* label = LabelOf();
    return label ? label->LocalizeTextKey() : std::string();
}

void UiButton::LocalizeTextKey(std::string_view key) {
    if (UiLabel* label = LabelOf()) label->LocalizeTextKey(key);
}

const UiButtonStyleContent& UiButton::GetStyleContent(const IThemeConfig& theme, UiButtonStyle style) {
    switch (style) {
    case UiButtonStyle::Accent1: return theme.Accent1Button();
    case UiButtonStyle::Decline: return theme.DeclineButton();
    case UiButtonStyle::Subtle: return theme.SubtleButton();
    case UiButtonStyle::Light: return theme.LightButton();
    case UiButtonStyle::Accent2: return theme.Accent2Button();
    case UiButtonStyle::Reward: return theme.RewardButton();
    case UiButtonStyle::Button:
    default: return theme.Button();
    }
}

// Null when the object has no UiElement or the element has no theme yet; callers must check for
// it.
const UiButtonStyleContent* UiButton::Content() const {
    corvane::UiElement* element = UiElement();
    IThemeConfig* theme = element ? element->Theme() : nullptr;
    return theme ? &GetStyleContent(*theme, Style) : nullptr;
}

// The member pointer picks which of the three colours to read: UpdateButtonDown passes DownColor,
// so the image gets content->DownColor. Without a theme the present look stays.
void UiButton::ApplyLook(engine::Color UiButtonStyleContent::*color) {
    const UiButtonStyleContent* content = Content();
    if (!content) return;
    if (UiImage* image = ImageOf()) {
        image->Sprite(content->Sprite);
        image->Color(content->*color);
    }
    // The label applies its style on its own next update.
    if (UiLabel* label = LabelOf()) label->Style = content->LabelStyle;
}

// The raw pointer is borrowed from the style record, which keeps ownership of the clip.
engine::AudioClip* UiButton::StyleSound() {
    const UiButtonStyleContent* content = Content();
    return content ? content->Sound.get() : nullptr;
}

float UiButton::StylePitch() {
    const UiButtonStyleContent* content = Content();
    // Without a theme the pitch is 0, alongside a null sound.
    return content ? content->Pitch : 0.0f;
}

}  // namespace corvane
