/*
 * Holds the localisation and theme plumbing that concrete labels build on. Key changes, new text
 * tables and enabling lead to Localize, which hands the text to the derived SetText; element
 * notifications lead to the derived UpdateState.
 */
#include "ui/label/BaseLabel.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/FontAsset.hpp"
#include "engine/world/Material.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

BaseLabel::~BaseLabel() = default;

std::string BaseLabel::Text() const { return std::string(LabelText()); }

engine::Color BaseLabel::Color() const { return LabelColor(); }

void BaseLabel::Color(engine::Color value) { LabelColor(value); }

void BaseLabel::LocalizeTextKey(std::string_view key) {
    _localizeTextKey.assign(key.data(), key.size());
    Localize();
}

// The key stays stored when this returns early, so a table published later can still supply the
// text.
void BaseLabel::Localize() {
    if (!IsLocalizable) return;
    AppContext& app = *Contexts::sharedInstance().app;
    if (!app.hasLocalization() || !app.localization().value) return;
    SetText(app.localization().value->Item(_localizeTextKey));
}

void BaseLabel::OnAnyLocalization(AppEntity& /*entity*/, const std::shared_ptr<corvane::Localization>& /*value*/) {
    Localize();
}

corvane::UiElement* BaseLabel::UiElement() const { return GetComponent<corvane::UiElement>(); }

bool BaseLabel::IsThemeable() const {
    const corvane::UiElement* element = UiElement();
    return element != nullptr && element->IsThemeable;
}

IThemeConfig* BaseLabel::Theme() const {
    corvane::UiElement* element = UiElement();
    return element != nullptr ? element->Theme() : nullptr;
}

// The authored font and material must be recorded before OnEnable runs, because UpdateState and
// SetText may replace them.
void BaseLabel::Awake() {
    _initialFont = LabelFont();
    _initialFontMaterial = LabelFontMaterial();
}

// Styling comes first and does not depend on the text: a label that is not localisable still gets
// its look.
void BaseLabel::OnEnable() {
    _listener.Create(this).AddAnyLocalizationListener(this);
    UpdateState();
    Localize();
}

void BaseLabel::OnDisable() { _listener.Release(); }

void BaseLabel::OnDestroy() { _listener.Release(); }

}  // namespace corvane
