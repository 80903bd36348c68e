#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerUpHandler.hpp"
#include "events/Event.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiAnimation.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class AudioClip;
}

namespace corvane {

class UiElement;

// The base of the themed buttons: interactable flag, attention animations, click listeners and the press
// handling shared by every button. A button responds only while interactable, listened to and enabled along
// its element chain: then a press shows the Down look and plays the style's sound, a release shows Up, and
// a click plays the sound again at the style's pitch (when the pitch is not 0) and runs the listeners.
class UiButtonBase : public engine::Behaviour,
                     public IUiElementDelegate,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    using UiButtonBaseDelegate = events::Event<UiButtonBase&>;

    bool IsInteractable = true;
    std::vector<WidgetRef<UiAnimation>> Animations;

    // Click listeners, compared by target and operation (a member function of an object) or by connection.
    template <class O, class C>
    void AddClickListener(O* target, void (C::*method)(UiButtonBase&)) {
        _onClick.Subscribe(target, method);
    }
    template <class O, class C>
    void RemoveClickListener(O* target, void (C::*method)(UiButtonBase&)) {
        _onClick.Unsubscribe(target, method);
    }
    events::Connection AddClickListener(std::function<void(UiButtonBase&)> listener) {
        return _onClick.Subscribe(std::move(listener));
    }
    void RemoveClickListener(events::Connection connection) { _onClick.Unsubscribe(connection); }
    void RemoveAllClickListeners() { _onClick.Clear(); }
    bool HasClickListeners() const { return _onClick.HasSubscribers(); }

    corvane::UiElement* UiElement() const;
    bool RespondsToInteraction() const;
    // Up or Disabled when themeable, then the animations play while enabled in the hierarchy.
    virtual void UpdateState();
    virtual void UpdateButtonUp() = 0;
    virtual void UpdateButtonDown() = 0;
    virtual void UpdateButtonDisabled() = 0;
    // The click without the responds check: the pitched sound (if any) and the listeners.
    void InvokeButtonClick();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

    // A sound request on the App audio source; a pitch of 0 plays at normal pitch.
    static void RequestSound(engine::AudioClip* clip, float pitch = 0);

protected:
    UiButtonBase() = default;
    UiButtonBase(const UiButtonBase& other)
        : engine::Behaviour(other), IsInteractable(other.IsInteractable), Animations(other.Animations) {}

    void OnEnable() override { UpdateState(); }
    // The style's sound and click pitch, or null without a theme.
    virtual engine::AudioClip* StyleSound() = 0;
    virtual float StylePitch() = 0;
    // Whether the element is themeable and a theme is at hand.
    bool Themed() const;

private:
    UiButtonBaseDelegate _onClick;
};

}  // namespace corvane
