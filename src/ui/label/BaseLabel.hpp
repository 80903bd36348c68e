#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "events/app/IAnyLocalizationListener.hpp"
#include "ui/listeners/AppListenerEntity.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"

namespace engine {
class FontAsset;
class Material;
}  // namespace engine

namespace corvane {

class AppEntity;
class IThemeConfig;
class UiElement;

// What every label shares: it shows the text of its key in the current language (when localisable), follows
// each newly published text table while active, and keeps the font it was authored with for the language
// rule of fonts. A label that shows computed text has IsLocalizable false and is given its text through Text.
// Its look comes from the theme through the UiElement on its object (none: not themeable, no theme).
class BaseLabel : public engine::Behaviour, public IAnyLocalizationListener, public IUiElementDelegate {
public:
    ~BaseLabel() override;

    bool IsLocalizable = true;

    // The shown text (that of the text component).
    std::string Text() const;
    void Text(std::string_view value) { SetText(value); }
    engine::Color Color() const;
    void Color(engine::Color value);

    const std::string& LocalizeTextKey() const { return _localizeTextKey; }
    // Stores the key and shows its text at once.
    void LocalizeTextKey(std::string_view key);

    // Shows the current table's text of the key (the language's, else the base's, else the key itself) when
    // localisable and once a table is published; otherwise leaves the text.
    void Localize();

    void OnAnyLocalization(AppEntity& entity, const std::shared_ptr<corvane::Localization>& value) override;

    corvane::UiElement* UiElement() const;
    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

    // Puts a text on screen in the font the language and theme ask for.
    virtual void SetText(std::string_view text) = 0;
    // Restyles the label from the theme (when themeable).
    virtual void UpdateState() = 0;

protected:
    BaseLabel() = default;
    BaseLabel(const BaseLabel& other)
        : engine::Behaviour(other), IsLocalizable(other.IsLocalizable), _localizeTextKey(other._localizeTextKey) {}

    // The text component's text and colour, font and font material.
    virtual std::string_view LabelText() const = 0;
    virtual engine::Color LabelColor() const = 0;
    virtual void LabelColor(engine::Color value) = 0;
    virtual std::shared_ptr<engine::FontAsset> LabelFont() const = 0;
    virtual std::shared_ptr<engine::Material> LabelFontMaterial() const = 0;

    // Whether the element asks for the theme's look, and the published theme (null before one is).
    bool IsThemeable() const;
    IThemeConfig* Theme() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string _localizeTextKey;
    std::shared_ptr<engine::FontAsset> _initialFont;
    std::shared_ptr<engine::Material> _initialFontMaterial;

private:
    AppListenerEntity _listener;
};

}  // namespace corvane
