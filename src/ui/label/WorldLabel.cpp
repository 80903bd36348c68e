/*
 * Drives a world-space text mesh from the theme and the current language. Font and material go
 * through the same LabelFont::Choose rule, but the theme gives materials by name, so these are
 * loaded as resources before the choice. SetText updates font and text; UpdateState applies
 * material, font, colour and the size bound, and needs a themeable label and a published theme.
 */
#include "ui/label/WorldLabel.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/world/Material.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/label/LabelFont.hpp"

namespace corvane {

// The lookup is repeated until a text mesh is found, then the reference is reused.
engine::TextMesh* WorldLabel::Label() const {
    if (!_label && hasObject()) _label = gameObject().GetComponent<engine::TextMesh>();
    return _label.get();
}

namespace {

// An empty list in place of a missing theme lets callers loop and choose without a null check.
const std::vector<WorldLabelFontOverwrite>& Overwrites(const IThemeConfig* theme) {
    static const std::vector<WorldLabelFontOverwrite> none;
    return theme != nullptr ? theme->WorldFontOverwrite() : none;
}

// The theme names font materials; they are built-in resources of that name.
struct NamedMaterial {
    // A view into the theme's entry, so a NamedMaterial must not outlive the theme's list.
    std::string_view Language;
    std::shared_ptr<engine::Material> Material;
};

}  // namespace

// Null only when the chosen candidate is null, for instance a matching entry without a font; the
// callers then keep the mesh's font.
std::shared_ptr<engine::FontAsset> WorldLabel::GetFont(const std::shared_ptr<engine::FontAsset>& styleFont) const {
    engine::TextMesh* label = Label();
    const IThemeConfig* theme = Theme();
    return LabelFont::Choose(LabelFont::CurrentLanguage(), Overwrites(theme), &WorldLabelFontOverwrite::Font,
                             IsThemeable() && theme != nullptr, styleFont, _initialFont,
                             label != nullptr ? label->font : std::shared_ptr<engine::FontAsset>());
}

std::shared_ptr<engine::Material> WorldLabel::GetFontMaterial(
    const std::shared_ptr<engine::Material>& styleMaterial) const {
    const IThemeConfig* theme = Theme();
    // Choose reads a shared pointer out of each entry, while the theme's entries hold names, so a
    // parallel list with loaded materials is built in the same order. When several entries share a
    // language, the first wins in both lists.
    std::vector<NamedMaterial> materials;
    for (const WorldLabelFontOverwrite& entry : Overwrites(theme))
        materials.push_back({entry.Language, engine::Resources::Load<engine::Material>(entry.Material)});
    // The authored material also fills the place of the current one, so the result is null if none
    // was authored and neither the language nor the style supplies one.
    return LabelFont::Choose(LabelFont::CurrentLanguage(), materials, &NamedMaterial::Material,
                             IsThemeable() && theme != nullptr, styleMaterial, _initialFontMaterial,
                             _initialFontMaterial);
}

// Works without a theme too: styleFont is then null and GetFont falls back to the authored font.
void WorldLabel::SetText(std::string_view text) {
    engine::TextMesh* label = Label();
    if (label == nullptr) return;
    const IThemeConfig* theme = Theme();
    const std::shared_ptr<engine::FontAsset> styleFont =
        theme != nullptr ? theme->WorldText().Font : std::shared_ptr<engine::FontAsset>();
    if (std::shared_ptr<engine::FontAsset> font = GetFont(styleFont)) label->font = font;
    label->SetText(text);
}

// The size is only ever lowered: with MaxSize 36, a fontSize of 40 becomes 36 and one of 30 stays.
// The cut is written into fontSize itself, so a later theme with a larger bound leaves it at 36.
void WorldLabel::UpdateState() {
    engine::TextMesh* label = Label();
    const IThemeConfig* theme = Theme();
    if (label == nullptr || theme == nullptr || !IsThemeable()) return;
    const WorldLabelStyleContent& style = theme->WorldText();
    if (std::shared_ptr<engine::Material> material =
            GetFontMaterial(engine::Resources::Load<engine::Material>(style.Material)))
        label->SetSharedMaterial(material);
    if (std::shared_ptr<engine::FontAsset> font = GetFont(style.Font)) label->font = font;
    label->color = style.Color;
    // World text has no automatic size: the bound caps its size.
    if (style.MaxSize > 0.0f && label->fontSize > style.MaxSize) label->fontSize = style.MaxSize;
}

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

// BaseLabel::Awake reads this to record the authored material that GetFontMaterial falls back on.
std::shared_ptr<engine::Material> WorldLabel::LabelFontMaterial() const {
    engine::TextMesh* label = Label();
    return label != nullptr ? label->sharedMaterial() : nullptr;
}

}  // namespace corvane
