#pragma once

#include <cstdint>
#include <vector>

#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnyLevelCompleteListener.hpp"
#include "events/game/IAnyLevelCompleteRemovedListener.hpp"
#include "events/game/IAnyLevelFailedListener.hpp"
#include "events/game/IAnyLevelFailedRemovedListener.hpp"
#include "tween/Tween.hpp"
#include "ui/bottombar/BottomUiButton.hpp"
#include "ui/gameui/DefaultGameUiView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
}

namespace corvane {

// The bar of assistance buttons at the bottom of a level. It fades in from the configured number of
// completed levels on, while no level result shows, when the player is on the same level again (a retry) or
// has an active hint; otherwise it fades out, and its buttons go inactive once the fade has ended. It is a
// default game-UI view, so it hides too while a screen or popup is open or a feature blocks the default UI.
class BottomUiView : public engine::Cloneable<BottomUiView, DefaultGameUiView>,
                     public IAnyCurrentLevelListener,
                     public IAnyLevelCompleteListener,
                     public IAnyLevelCompleteRemovedListener,
                     public IAnyLevelFailedListener,
                     public IAnyLevelFailedRemovedListener {
public:
    static constexpr float FadeDuration = 0.5f;

    std::vector<WidgetRef<BottomUiButton>> _bottomUiButtons;
    WidgetRef<engine::CanvasGroup> _canvasGroup;

    BottomUiView() = default;
    BottomUiView(const BottomUiView& other);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    bool IsVisible() const override;
    void UpdateVisible() override;

    virtual void OnAnyCurrentLevel(GameEntity& entity, int32_t value) override;
    virtual void OnAnyLevelComplete(GameEntity& entity) override;
    virtual void OnAnyLevelCompleteRemoved(GameEntity& entity) override;
    virtual void OnAnyLevelFailed(GameEntity& entity) override;
    virtual void OnAnyLevelFailedRemoved(GameEntity& entity) override;

    bool Active() const { return _active; }

protected:
    void Awake() override;
    void RemoveBlockerListeners() override;

private:
    void SetButtonsActive(bool active);
    engine::CanvasGroup* Group() const { return _canvasGroup.Get(gameObject()); }

    int32_t _lastLevel = -1;
    bool _active = false;
    tween::Tween _fadeTween;
};

}  // namespace corvane
