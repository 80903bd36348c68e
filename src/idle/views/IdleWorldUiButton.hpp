#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "events/Connection.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/UiAnimation.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// What the idle interface's close and buy buttons share: a button whose tap does the one thing, and
// attention animations that stop 5 s (unscaled) after each time the button shows.
class IdleWorldUiButton : public engine::Behaviour {
public:
    static constexpr float AnimationSeconds = 5.0f;

    // The button (the one on this object when unset) and the animations, found again in a copy.
    WidgetRef<UiImageButton> _button;
    std::vector<WidgetRef<UiAnimation>> _animations;

    virtual void Tapped() = 0;
    // The button whose clicks it hears (null before it wakes).
    UiImageButton* button() const { return _listened; }

protected:
    IdleWorldUiButton() = default;
    IdleWorldUiButton(const IdleWorldUiButton& other)
        : engine::Behaviour(other), _button(other._button), _animations(other._animations) {}
    // Whether showing starts the animations (or only stops, after a while, what plays on it).
    virtual bool PlaysOnShow() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<UiAnimation*> _playing;
    UiImageButton* _listened = nullptr;
    tween::Tween _delayedStopAnimations;
    events::Connection _click;
};

}  // namespace corvane
