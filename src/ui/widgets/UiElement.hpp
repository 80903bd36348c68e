#pragma once

#include "engine/Behaviour.hpp"
#include "events/config/IAnyThemeConfigListener.hpp"

namespace corvane {

class ConfigEntity;
class IUiElementDelegate;

// The element every themed widget carries: the widget's own enabled flag, the hierarchy rule over the
// elements of its ancestors, and the current theme, cached and delivered to the widget on its object.
// It listens to the theme exactly while its object is active; its listener entity is made once, at the first
// enabling, and destroyed with the element.
class UiElement : public engine::Cloneable<UiElement, engine::Behaviour>, public IAnyThemeConfigListener {
public:
    // When false the widget keeps the look authored in its asset.
    bool IsThemeable = true;

    UiElement() = default;
    UiElement(const UiElement& other)
        : Cloneable(other), IsThemeable(other.IsThemeable), _isEnabled(other._isEnabled) {}
    ~UiElement() override;

    // The widget on the same object, or null.
    IUiElementDelegate* Delegate();
    // The cached theme, else the published one (then cached); null before a theme is published.
    IThemeConfig* Theme();
    bool IsEnabled() const { return _isEnabled; }
    // A change tells the widget, then the elements of the direct child objects, in child order.
    void IsEnabled(bool value);
    // False when this element or one of the unbroken chain of elements above it is disabled; the chain ends
    // at the first ancestor object without an element.
    bool IsEnabledInHierarchy() const;
    void ParentEnabledChanged(bool isEnabled);

    void OnAnyThemeConfig(ConfigEntity& entity, IThemeConfig* value) override;

    // Whether the element listens to the theme (while the object is active).
    bool HasThemeListener() const { return _listening; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyListener();

    IUiElementDelegate* _delegate = nullptr;
    bool _delegateLooked = false;
    IThemeConfig* _themeConfig = nullptr;
    ConfigEntity* _listener = nullptr;
    bool _listening = false;
    bool _isEnabled = true;
};

}  // namespace corvane
