/*
 * Keeps a widget informed of its enabled state and the theme. Both are passed on through
 * Delegate(): enabled changes come from IsEnabled() or a parent element, themes from the config
 * context through a listener entity. _listening gates the theme notices, so the entity can stay in
 * place through a disabling without reaching the widget.
 */
#include "ui/widgets/UiElement.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/config/ConfigEntity.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiElementExtension.hpp"

namespace corvane {

UiElement::~UiElement() = default;

IUiElementDelegate* UiElement::Delegate() {
    // The flag makes a null result stick too: the lookup runs once, so a widget added after the
    // first call is not found.
    if (!_delegateLooked) {
        _delegateLooked = true;
        _delegate = GetComponent<IUiElementDelegate>();
    }
    return _delegate;
}

IThemeConfig* UiElement::Theme() {
    if (_themeConfig) return _themeConfig;
    ConfigContext& config = *Contexts::sharedInstance().config;
    if (config.hasThemeConfig()) _themeConfig = config.theme();
    return _themeConfig;
}

void UiElement::IsEnabled(bool value) {
    if (value == _isEnabled) return;
    _isEnabled = value;
    if (IUiElementDelegate* widget = Delegate()) widget->OnEnabledChanged(value);
    for (UiElement* child : UiElementExtension::GetTopLevelChildren(transform())) child->ParentEnabledChanged(value);
}

bool UiElement::IsEnabledInHierarchy() const {
    const UiElement* current = this;
    while (true) {
        if (!current->_isEnabled) return false;
        const engine::Transform* parent = current->transform().parent();
        if (!parent) return true;
        current = parent->gameObject().GetComponent<UiElement>();
        // Example: a disabled element, a plain object below it and an enabled element under that.
        // The lowest one returns true, since the walk stops at the plain object.
        if (!current) return true;
    }
}

void UiElement::ParentEnabledChanged(bool isEnabled) {
    if (IUiElementDelegate* widget = Delegate()) widget->OnParentEnabledChanged(isEnabled);
}

void UiElement::OnAnyThemeConfig(ConfigEntity& /*entity*/, IThemeConfig* value) {
    if (!_listening) return;
    _themeConfig = value;
    if (IUiElementDelegate* widget = Delegate()) widget->OnThemeChanged(value);
}

// The listener entity is made at the first enabling and kept until the element goes: widgets that are shown
// and hidden often (list cells, toggled parts) make no entity each time. One destroyed from outside (the
// contexts reset) is made anew.
void UiElement::OnEnable() {
    if (_listener != nullptr && !_listener->isEnabled()) DestroyListener();
    if (_listener == nullptr) {
        _listener = ListenerContextExtension::CreateListenerEntity(*Contexts::sharedInstance().config, this);
        _listener->AddAnyThemeConfigListener(this);
    }
    // Set last, since DestroyListener() above clears the flag.
    _listening = true;
}

void UiElement::OnDisable() {
    // Theme notices are ignored while inactive, so a kept theme could go stale; clearing it makes
    // the next Theme() call read the config again.
    _themeConfig = nullptr;
    _listening = false;
}

void UiElement::OnDestroy() { DestroyListener(); }

void UiElement::DestroyListener() {
    _listening = false;
    if (!_listener) return;
    ConfigEntity* listener = _listener;
    // Cleared before the destroying call, so a nested call would find null and return.
    _listener = nullptr;
    ListenerContextExtension::DestroyListenerEntity(*listener, this);
}

}  // namespace corvane
