/*
 * Keeps an on/off value and redraws a knob, a fill and a track from it. Pointer events go through
 * ToggleByPointer into SetIsToggled, which stores the value, calls UpdateState and then raises the
 * listeners. Enabling the widget, a theme change or a change of the enabled state calls
 * UpdateState directly, so these redraw without sound or listeners. _isAnimated carries the wish
 * for a slide from SetIsToggled to UpdateState and UpdateInnerColor for a single redraw.
 */
#include "ui/widgets/UiSwitch.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "services/config/IThemeConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/widgets/GuardedCall.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

// A copy takes over the look and the toggled value, but starts with no listeners, no press in
// progress and no running tweens.
UiSwitch::UiSwitch(const UiSwitch& other)
    : Cloneable(other),
      Outer(other.Outer),
      Inner(other.Inner),
      Knob(other.Knob),
      ToggleDuration(other.ToggleDuration),
      ToggleOnPosition(other.ToggleOnPosition),
      ToggleOffPosition(other.ToggleOffPosition),
      _isToggled(other._isToggled) {}

UiSwitch::~UiSwitch() = default;

corvane::UiElement* UiSwitch::UiElement() const { return GetComponent<corvane::UiElement>(); }

bool UiSwitch::EnabledInHierarchy() const {
    const corvane::UiElement* element = UiElement();
    return !element || element->IsEnabledInHierarchy();
}

void UiSwitch::SetIsToggled(bool value, bool animated) {
    _isToggled = value;
    // Must be set before UpdateState, which reads the flag and clears it again.
    _isAnimated = animated;
    UpdateState();
    if (animated) {
        corvane::UiElement* element = UiElement();
        IThemeConfig* theme = element ? element->Theme() : nullptr;
        if (theme) UiButtonBase::RequestSound(theme->Button().Sound.get());
        Contexts::sharedInstance().app->CreateEntity()->isTapticSelectionFeedback(true);
    }
    // Raised last, so a listener that asks IsToggled gets the new value.
    GuardedCall([&] { _onToggle.Raise(*this); });
}

void UiSwitch::UpdateState() {
    // A slide still under way would go on writing the old target's position over the new one. The
    // next slide reads its start from the knob, so a toggle in mid-slide turns back from where the
    // knob is.
    _tween.Kill();
    const engine::Vector2 target = _isToggled ? ToggleOnPosition : ToggleOffPosition;
    UiImage* knob = Knob.Get(gameObject());
    auto* knobRect = knob ? dynamic_cast<engine::RectTransform*>(&knob->transform()) : nullptr;
    if (knobRect) {
        if (_isAnimated) {
            engine::ObjectRef<engine::RectTransform> rect(knobRect);
            _tween = tween::Tweens::To([rect] { return rect ? rect->anchoredPosition() : engine::Vector2(); },
                                       [rect](engine::Vector2 v) {
                                           if (rect) rect->SetAnchoredPosition(v);
                                       },
                                       target, ToggleDuration)
                         .SetLink(this);
        } else {
            knobRect->SetAnchoredPosition(target);
        }
    }
    corvane::UiElement* element = UiElement();
    // Without a themeable element the images keep their own sprites and colours; only the knob
    // moves.
    IThemeConfig* theme = element && element->IsThemeable ? element->Theme() : nullptr;
    if (theme) {
        UiImage* outer = Outer.Get(gameObject());
        UiImage* inner = Inner.Get(gameObject());
        if (outer) outer->Sprite(theme->SwitchOuterSprite());
        if (inner) inner->Sprite(theme->SwitchInnerSprite());
        if (knob) knob->Sprite(theme->SwitchKnobSprite());
        const bool enabled = EnabledInHierarchy();
        if (outer) outer->Color(enabled ? theme->SwitchOuterColor() : theme->SwitchOuterDisabledColor());
        if (enabled)
            UpdateInnerColor(_isToggled ? theme->SwitchInnerOnColor() : theme->SwitchInnerOffColor());
        else
            UpdateInnerColor(_isToggled ? theme->SwitchInnerDisabledOnColor() : theme->SwitchInnerDisabledOffColor());
        if (knob) knob->Color(enabled ? theme->SwitchKnobColor() : theme->SwitchKnobDisabledColor());
    }
    // One redraw uses up the flag, so a later theme or enabled change snaps into place instead of
    // sliding.
    _isAnimated = false;
}

void UiSwitch::UpdateInnerColor(engine::Color target) {
    UiImage* inner = Inner.Get(gameObject());
    if (!inner) return;
    if (!_isAnimated) {
        inner->Color(target);
        return;
    }
    _innerTween.Kill();
    engine::ObjectRef<UiImage> image(inner);
    _innerTween = tween::Tweens::To([image] { return image ? image->Color() : engine::Color(); },
                                    [image](engine::Color c) {
                                        if (image) image->Color(c);
                                    },
                                    target, ToggleDuration)
                      .SetLink(this);
}

void UiSwitch::ToggleByPointer() {
    // Cleared first, so that a pointer leaving the switch after a click doesn't toggle it a second
    // time.
    _isPointerDown = false;
    SetIsToggled(!_isToggled, true);
}

void UiSwitch::OnPointerClick(engine::PointerEventData&) {
    if (EnabledInHierarchy()) ToggleByPointer();
}

void UiSwitch::OnPointerDown(engine::PointerEventData&) {
    if (EnabledInHierarchy()) _isPointerDown = true;
}

void UiSwitch::OnPointerExit(engine::PointerEventData&) {
    // Without a press that began on the switch, a pointer merely passing over it changes nothing.
    if (EnabledInHierarchy() && _isPointerDown) ToggleByPointer();
}

void UiSwitch::OnDestroy() {
    _tween.Kill();
    _innerTween.Kill();
}

}  // namespace corvane
