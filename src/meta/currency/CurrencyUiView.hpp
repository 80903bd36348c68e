#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace corvane {

class Contexts;
class GameEntity;
class IBackendWallet;
class UiLabel;

// The coin counter placed on screens and popups: it follows the wallet's coin balance, counting up (with a
// pulse of the icon per coin step) or down over the flight time, fades itself in while it counts, and while
// enabled it is where flying coins go (the last enabled counter wins). It starts invisible.
class CurrencyUiView : public engine::Cloneable<CurrencyUiView, engine::Behaviour> {
public:
    CurrencyUiView() = default;
    CurrencyUiView(const CurrencyUiView& other)
        : Cloneable(other),
          _moneyText(other._moneyText),
          _icon(other._icon),
          _canvasGroup(other._canvasGroup),
          _stayVisibleAfterGain(other._stayVisibleAfterGain) {}
    ~CurrencyUiView() override;

    WidgetRef<UiLabel> _moneyText;
    // The coin icon: the pulse's and the flight's target.
    WidgetRef<engine::Image> _icon;
    WidgetRef<engine::CanvasGroup> _canvasGroup;
    bool _stayVisibleAfterGain = true;

    void Visible(bool value);
    bool Visible() const { return _visible; }
    void Show(float duration, float delay);
    void Hide(float duration, float delay);
    // The icon's screen position (the overlay canvas works in pixels), or the last one known once it is gone.
    engine::Vector2 GetPosition();
    void OnBalanceChanged(const std::string& currency, int32_t value);

    // Fills `object` (a UI object) with a counter: a canvas group, the coin icon on the left and the amount.
    static CurrencyUiView& Build(engine::GameObject& object);

    std::optional<int32_t> CurrentValue() const { return _currentValue; }
    tween::Tween CountTween() const { return _tween; }
    tween::Tween ScaleSequence() const { return _scaleSequence; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetText(int32_t value);
    void Pulse();
    void Unsubscribe();

    Contexts* _contexts = nullptr;
    GameEntity* _gameListener = nullptr;
    IBackendWallet* _wallet = nullptr;
    engine::Vector2 _position{};
    std::optional<int32_t> _currentValue;
    tween::Tween _tween;
    tween::Sequence _scaleSequence;
    tween::Tween _fadeTween;
    bool _visible = false;
};

}  // namespace corvane
