#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/Group.hpp"
#include "engine/Behaviour.hpp"
#include "events/Connection.hpp"
#include "events/game/IAnyCompletedLevelsListener.hpp"
#include "events/game/IAnyIdleAreaReadyToCollectListener.hpp"
#include "events/game/IAnyIdleAreaReadyToCollectRemovedListener.hpp"
#include "events/game/IAnyIdleStructureUnlockableListener.hpp"
#include "events/game/IAnyIdleStructureUnlockableRemovedListener.hpp"
#include "idle/views/CoinBalanceSubscription.hpp"
#include "ui/widgets/UiAnimation.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class Contexts;
class GameEntity;
class UiAnimation;
class UiButtonBase;

// The puzzle interface's way into the idle world. It shows once the player has completed
// MinLevelForIdleWorld - 1 levels (switching itself on from its listeners while hidden), plays its
// notification while some structure can be bought or some area is ready to collect, and on a tap asks the
// idle systems to open the world, unless a level has just ended, a popup is open or something blocks it.
class IdleWorldOpenButton : public engine::Cloneable<IdleWorldOpenButton, engine::Behaviour>,
                            public IAnyCompletedLevelsListener,
                            public IAnyIdleAreaReadyToCollectListener,
                            public IAnyIdleAreaReadyToCollectRemovedListener,
                            public IAnyIdleStructureUnlockableListener,
                            public IAnyIdleStructureUnlockableRemovedListener {
public:
    IdleWorldOpenButton() = default;
    IdleWorldOpenButton(const IdleWorldOpenButton& other)
        : Cloneable(other), _button(other._button), _animations(other._animations) {}

    // The button (the one on this object when unset) and the notification animations.
    WidgetRef<UiButtonBase> _button;
    std::vector<WidgetRef<UiAnimation>> _animations;

    void OnAnyCompletedLevels(GameEntity& entity, int32_t value) override;
    void OnAnyIdleAreaReadyToCollect(GameEntity& entity) override;
    void OnAnyIdleAreaReadyToCollectRemoved(GameEntity& entity) override;
    void OnAnyIdleStructureUnlockable(GameEntity& entity) override;
    void OnAnyIdleStructureUnlockableRemoved(GameEntity& entity) override;

    void UpdateVisible();
    void UpdateNotificationsVisible();
    // The tap: an open request when nothing holds the world shut.
    void RequestOpen();
    bool notifying() const { return _notifying; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClick(UiButtonBase& button);

    Contexts* _contexts = nullptr;
    UiButtonBase* _listened = nullptr;
    std::vector<UiAnimation*> _playing;
    GameEntity* _gameListener = nullptr;
    ecs::Group<GameEntity>* _upgradableBuildings = nullptr;
    ecs::Group<GameEntity>* _collectableAreas = nullptr;
    CoinBalanceSubscription _coins;
    events::Connection _click;
    bool _notifying = false;
};

}  // namespace corvane
