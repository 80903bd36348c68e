#include "ui/label/WorldLabel.hpp"

#include <array>

#include "engine/GameObject.hpp"
#include "ui/label/LabelFont.hpp"

namespace corvane {

engine::TextMesh* WorldLabel::Label() const {
    if (!_label && hasObject()) _label = gameObject().GetComponent<engine::TextMesh>();
    return _label.get();
}

std::shared_ptr<engine::FontAsset> WorldLabel::GetFont(const std::shared_ptr<engine::FontAsset>& styleFont) const {
    const std::array<LabelFont::Overwrite<engine::FontAsset>, 0> overwrites{};
    engine::TextMesh* label = Label();
    return LabelFont::Choose(LabelFont::CurrentLanguage(), overwrites, false, styleFont, _initialFont,
                             label != nullptr ? label->font : std::shared_ptr<engine::FontAsset>());
}

std::shared_ptr<engine::Material> WorldLabel::GetFontMaterial(const std::shared_ptr<engine::Material>& styleMaterial) const {
    const std::array<LabelFont::Overwrite<engine::Material>, 0> overwrites{};
    return LabelFont::Choose(LabelFont::CurrentLanguage(), overwrites, false, styleMaterial, _initialFontMaterial,
                             _initialFontMaterial);
}

void WorldLabel::SetText(std::string_view text) {
    engine::TextMesh* label = Label();
    if (label == nullptr) return;
    if (std::shared_ptr<engine::FontAsset> font = GetFont(nullptr)) label->font = font;
    label->SetText(text);
}

void WorldLabel::UpdateState() {}

std::string_view WorldLabel::LabelText() const {
    engine::TextMesh* label = Label();
    return label != nullptr ? std::string_view(label->text()) : std::string_view();
}

engine::Color WorldLabel::LabelColor() const {
    engine::TextMesh* label = Label();
    return label != nullptr ? label->color : engine::Color::white();
}

void WorldLabel::LabelColor(engine::Color value) {
    if (engine::TextMesh* label = Label()) label->color = value;
}

std::shared_ptr<engine::FontAsset> WorldLabel::LabelFont() const {
    engine::TextMesh* label = Label();
    return label != nullptr ? label->font : nullptr;
}

std::shared_ptr<engine::Material> WorldLabel::LabelFontMaterial() const {
    engine::TextMesh* label = Label();
    return label != nullptr ? label->sharedMaterial() : nullptr;
}

}  // namespace corvane
