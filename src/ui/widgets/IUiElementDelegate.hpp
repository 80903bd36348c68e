#pragma once

namespace corvane {

class IThemeConfig;

// The widget side of a UiElement: the themed widget component on the same object hears the element's
// notifications and restyles itself. (Components of the widget's object are found with GetComponent.)
class IUiElementDelegate {
public:
    virtual ~IUiElementDelegate() = default;
    // The element's own enabled flag changed.
    virtual void OnEnabledChanged(bool isEnabled) = 0;
    // The flag of the element on the parent object changed.
    virtual void OnParentEnabledChanged(bool isEnabled) = 0;
    // A theme was delivered.
    virtual void OnThemeChanged(IThemeConfig* theme) = 0;
};

}  // namespace corvane
