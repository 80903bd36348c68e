#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "events/game/IAnyLifeListener.hpp"
#include "events/game/IAnyLifeTimerListener.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace corvane {

class Contexts;
class GameEntity;
class UiLabel;

// The lives display of the challenge screens: the number of lives, counted over a second towards every new
// value (the heart pulses on each step up), and the countdown to the next life, or the "full" text while no
// recharge runs.
class LifeUiView : public engine::Cloneable<LifeUiView, engine::Behaviour>,
                   public IAnyLifeListener,
                   public IAnyLifeTimerListener {
public:
    LifeUiView() = default;
    LifeUiView(const LifeUiView& other)
        : Cloneable(other), LifeLabel(other.LifeLabel), TimerLabel(other.TimerLabel), Icon(other.Icon) {}
    ~LifeUiView() override;

    WidgetRef<UiLabel> LifeLabel;
    WidgetRef<UiLabel> TimerLabel;
    // The heart, pulsed when lives increase.
    WidgetRef<engine::Image> Icon;

    void OnAnyLife(GameEntity& entity, int32_t value) override;
    void OnAnyLifeTimer(GameEntity& entity, float value) override;

    // The countdown: the seconds rounded up, as minutes and seconds of two digits each (hours are dropped).
    static std::string CountdownText(float seconds);
    std::optional<int32_t> CurrentValue() const { return _currentValue; }
    tween::Sequence ScaleSequence() const { return _scaleSequence; }

    // Fills `object` (a UI object) with a display: the heart, the number and the countdown below.
    static LifeUiView& Build(engine::GameObject& object);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowLives(int32_t value);
    void ShowFull();
    void ShowCountdown(float seconds);
    void Release();

    Contexts* _contexts = nullptr;
    GameEntity* _gameListener = nullptr;
    std::optional<int32_t> _currentValue;
    tween::Tween _tween;
    tween::Sequence _scaleSequence;
};

}  // namespace corvane
