/*
 * Drives a UI text component from the theme and the current language. SetText and UpdateState both
 * choose the font through GetFont, which gathers the candidates and leaves the decision to
 * LabelFont::Choose. SetText changes font and text, while UpdateState changes font, colour and
 * maximum size but never the text.
 */
#include "ui/label/UiLabel.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/label/LabelFont.hpp"

namespace corvane {

// Looked up on first use and kept; a failed lookup is tried again on the next call. Callers must
// allow for null.
engine::Text* UiLabel::Label() const {
    if (!_label && hasObject()) _label = gameObject().GetComponent<engine::Text>();
    return _label.get();
}

const UiLabelStyleContent& UiLabel::GetStyleContent(const IThemeConfig& theme, UiLabelStyle style) {
    switch (style) {
    case UiLabelStyle::Title: return theme.Title();
    case UiLabelStyle::PopupCopy: return theme.PopupCopy();
    case UiLabelStyle::PopupTitle: return theme.PopupTitle();
    case UiLabelStyle::GdprCopy: return theme.GdprCopy();
    case UiLabelStyle::GdprTitle: return theme.GdprTitle();
    case UiLabelStyle::ButtonText: return theme.ButtonText();
    case UiLabelStyle::AccentButtonText: return theme.AccentButtonText();
    case UiLabelStyle::DeclineButtonText: return theme.DeclineButtonText();
    case UiLabelStyle::SubtleButtonText: return theme.SubtleButtonText();
    case UiLabelStyle::LightButtonText: return theme.LightButtonText();
    case UiLabelStyle::InputFieldPopup: return theme.InputFieldPopup();
    case UiLabelStyle::InputFieldPlaceholderPopup: return theme.InputFieldPlaceholderPopup();
    case UiLabelStyle::Copy:
    default: return theme.Copy();
    }
}

// If the language is "ja" and the theme has a "ja" entry, that entry's font is returned even for a
// label that is not themeable. With no such entry, a themeable label gets styleFont and another
// gets _initialFont. The result can be null, which callers take as "leave the font alone".
std::shared_ptr<engine::FontAsset> UiLabel::GetFont(const std::shared_ptr<engine::FontAsset>& styleFont) const {
    engine::Text* label = Label();
    const IThemeConfig* theme = Theme();
    // Stands in for the theme's list when there is no theme; being static, it stays valid behind
    // the reference.
    static const std::vector<UiLabelFontOverwrite> none;
    const std::vector<UiLabelFontOverwrite>& overwrites = theme != nullptr ? theme->FontOverwrite() : none;
    return LabelFont::Choose(LabelFont::CurrentLanguage(), overwrites, &UiLabelFontOverwrite::Font,
                             IsThemeable() && theme != nullptr, styleFont, _initialFont,
                             label != nullptr ? label->font() : std::shared_ptr<engine::FontAsset>());
}

// The style record is read even when the label is not themeable (for the language's font); before a theme
// is published there is none, and the label keeps its authored font.
void UiLabel::SetText(std::string_view text) {
    engine::Text* label = Label();
    if (label == nullptr) return;
    const IThemeConfig* theme = Theme();
    const std::shared_ptr<engine::FontAsset> styleFont =
        theme != nullptr ? GetStyleContent(*theme, Style).Font : std::shared_ptr<engine::FontAsset>();
    // The font is set only when it differs from the shown one, and before the text.
    if (std::shared_ptr<engine::FontAsset> font = GetFont(styleFont); font && font != label->font())
        label->SetFont(font);
    label->SetText(text);
}

// A label that is not themeable stops here, so its language font arrives through SetText instead.
void UiLabel::UpdateState() {
    engine::Text* label = Label();
    const IThemeConfig* theme = Theme();
    if (label == nullptr || theme == nullptr || !IsThemeable()) return;
    const UiLabelStyleContent& style = GetStyleContent(*theme, Style);
    if (std::shared_ptr<engine::FontAsset> font = GetFont(style.Font); font && font != label->font())
        label->SetFont(font);
    label->SetColor(style.Color);
    // A style with MaxSize 0 leaves the component's own maximum in place.
    if (style.MaxSize > 0.0f) label->SetFontSizeMax(style.MaxSize);
}

std::string_view UiLabel::LabelText() const {
    engine::Text* label = Label();
    return label != nullptr ? std::string_view(label->text()) : std::string_view();
}

engine::Color UiLabel::LabelColor() const {
    engine::Text* label = Label();
    return label != nullptr ? label->color() : engine::Color::white();
}

void UiLabel::LabelColor(engine::Color value) {
    if (engine::Text* label = Label()) label->SetColor(value);
}

std::shared_ptr<engine::FontAsset> UiLabel::LabelFont() const {
    engine::Text* label = Label();
    return label != nullptr ? label->font() : nullptr;
}

std::shared_ptr<engine::Material> UiLabel::LabelFontMaterial() const {
    engine::Text* label = Label();
    return label != nullptr ? label->fontSharedMaterial() : nullptr;
}

}  // namespace corvane
