#pragma once

#include <memory>
#include <vector>

#include "engine/input/IPointerClickHandler.hpp"
#include "events/game/IAnyIdleStructureUnlockableListener.hpp"
#include "events/game/IAnyIdleStructureUnlockableRemovedListener.hpp"
#include "events/game/IAnyIdleStructureUpgradableListener.hpp"
#include "events/game/IAnyIdleStructureUpgradableRemovedListener.hpp"
#include "events/game/IIdleStructureConfigListener.hpp"
#include "idle/views/CoinBalanceSubscription.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/UiAnimation.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class IdleAreaWorldUiView;
class IdleBuildingView;
class IdleDecorationView;
class IdleIslandUpgradeView;

// One area of an island: links its structure views and its collect bubble to their entities, plays its
// marker while one of its buildings can be bought, selects (or, tapped again, deselects) itself when
// tapped, and keeps the bubble one unit above its tallest building.
class IdleAreaView : public engine::Cloneable<IdleAreaView, StavoView>,
                     public engine::IPointerClickHandler,
                     public IIdleStructureConfigListener,
                     public IAnyIdleStructureUpgradableListener,
                     public IAnyIdleStructureUpgradableRemovedListener,
                     public IAnyIdleStructureUnlockableListener,
                     public IAnyIdleStructureUnlockableRemovedListener {
public:
    static constexpr float BubbleLift = 1.0f;
    static constexpr float BubbleMoveSeconds = 0.2f;

    IdleAreaView() = default;
    IdleAreaView(const IdleAreaView& other);

    WidgetRef<IdleAreaWorldUiView> _worldUiView;
    std::vector<WidgetRef<IdleBuildingView>> _buildings;
    std::vector<WidgetRef<IdleDecorationView>> _decorations;
    std::vector<WidgetRef<IdleIslandUpgradeView>> _islandUpgrades;
    std::vector<WidgetRef<UiAnimation>> _animations;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The tap: select this area, or deselect it when it is the selected one.
    void Tap();

    void OnIdleStructureConfig(GameEntity& entity, const std::shared_ptr<IdleStructureConfig>& value) override;
    void OnAnyIdleStructureUpgradable(GameEntity& entity) override;
    void OnAnyIdleStructureUpgradableRemoved(GameEntity& entity) override;
    void OnAnyIdleStructureUnlockable(GameEntity& entity) override;
    void OnAnyIdleStructureUnlockableRemoved(GameEntity& entity) override;

    void UpdateActionRequired();
    void UpdateWorldUiPosition(float duration);
    bool actionRequired() const { return _actionRequired; }
    // Structure views linked by the last link.
    int linkedStructures() const { return _linkedStructures; }

protected:
    void OnDestroy() override;

private:
    void RemoveListeners();

    tween::Tween _bubbleMove;
    tween::Tween _delayedPlacement;
    CoinBalanceSubscription _coins;
    bool _linked = false;
    bool _actionRequired = false;
    int _linkedStructures = 0;
};

}  // namespace corvane
