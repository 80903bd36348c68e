#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerExitHandler.hpp"
#include "events/Event.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiElement;

// An on/off switch: a track, a fill and a knob that slides between two positions. A click, or dragging a
// pressed finger out of it, toggles it with a slide, the theme's button sound and a selection haptic.
class UiSwitch : public engine::Cloneable<UiSwitch, engine::Behaviour>,
                 public IUiElementDelegate,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerExitHandler {
public:
    using UiSwitchClickDelegate = events::Event<UiSwitch&>;

    WidgetRef<UiImage> Outer;
    WidgetRef<UiImage> Inner;
    WidgetRef<UiImage> Knob;
    float ToggleDuration = 0.2f;
    engine::Vector2 ToggleOnPosition;
    engine::Vector2 ToggleOffPosition;

    UiSwitch() = default;
    UiSwitch(const UiSwitch& other);
    ~UiSwitch() override;

    bool IsToggled() const { return _isToggled; }
    // Stores the value and updates the look; animated: a slide, the sound and a selection haptic. The
    // listeners run always, also when nothing changed.
    void SetIsToggled(bool value, bool animated);
    template <class O, class C>
    void AddToggleListener(O* target, void (C::*method)(UiSwitch&)) {
        _onToggle.Subscribe(target, method);
    }
    template <class O, class C>
    void RemoveToggleListener(O* target, void (C::*method)(UiSwitch&)) {
        _onToggle.Unsubscribe(target, method);
    }
    events::Connection AddToggleListener(std::function<void(UiSwitch&)> listener) {
        return _onToggle.Subscribe(std::move(listener));
    }
    void RemoveAllToggleListeners() { _onToggle.Clear(); }
    void UpdateState();
    void UpdateInnerColor(engine::Color target);
    corvane::UiElement* UiElement() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }
    void OnDestroy() override;

private:
    bool EnabledInHierarchy() const;
    void ToggleByPointer();

    bool _isToggled = true;
    UiSwitchClickDelegate _onToggle;
    bool _isPointerDown = false;
    bool _isAnimated = false;
    tween::Tween _tween;
    tween::Tween _innerTween;
};

}  // namespace corvane
