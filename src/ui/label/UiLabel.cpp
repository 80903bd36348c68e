#include "ui/label/UiLabel.hpp"

#include <array>

#include "engine/GameObject.hpp"
#include "ui/label/LabelFont.hpp"

namespace corvane {

engine::Text* UiLabel::Label() const {
    if (!_label && hasObject()) _label = gameObject().GetComponent<engine::Text>();
    return _label.get();
}

std::shared_ptr<engine::FontAsset> UiLabel::GetFont(const std::shared_ptr<engine::FontAsset>& styleFont) const {
    engine::Text* label = Label();
    // The theme's overwrites and the element's themeable flag arrive with the theme; until then no overwrite
    // applies and the label is not themeable.
    const std::array<LabelFont::Overwrite<engine::FontAsset>, 0> overwrites{};
    return LabelFont::Choose(LabelFont::CurrentLanguage(), overwrites, false, styleFont, _initialFont,
                             label != nullptr ? label->font() : std::shared_ptr<engine::FontAsset>());
}

void UiLabel::SetText(std::string_view text) {
    engine::Text* label = Label();
    if (label == nullptr) return;
    if (std::shared_ptr<engine::FontAsset> font = GetFont(nullptr); font && font != label->font()) label->SetFont(font);
    label->SetText(text);
}

void UiLabel::UpdateState() {}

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
