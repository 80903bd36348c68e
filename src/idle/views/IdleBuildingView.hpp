#pragma once

#include "engine/ui/CanvasGroup.hpp"
#include "engine/world/MaterialPropertyBlock.hpp"
#include "events/game/IIdleStructureUpgradableListener.hpp"
#include "events/game/IIdleStructureUpgradableRemovedListener.hpp"
#include "idle/views/CoinBalanceSubscription.hpp"
#include "idle/views/IdleStructureView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// A building in the world: its look is one of the shared building models (the empty lot at level 0, higher
// levels cycling through the looks), coloured by its area and island; it breathes with an endless squash
// and, while it is the cheapest kind of invitation (level 0, affordable, upgradable, unlockable), shows a
// pulsing hint. A new level grows in with confetti.
class IdleBuildingView : public engine::Cloneable<IdleBuildingView, IdleStructureView>,
                         public IIdleStructureUpgradableListener,
                         public IIdleStructureUpgradableRemovedListener {
public:
    static constexpr float HintFadeSeconds = 0.2f;
    static constexpr float HintPulseScale = 0.7f;
    static constexpr float HintPulseSeconds = 1.0f;

    IdleBuildingView() = default;
    IdleBuildingView(const IdleBuildingView& other) : Cloneable(other), _hintView(other._hintView) {}

    // The building's hint (its alpha fades).
    WidgetRef<engine::CanvasGroup> _hintView;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnIdleStructureLevel(GameEntity& entity, int32_t level) override;
    void OnIdleStructureUpgradable(GameEntity& entity) override;
    void OnIdleStructureUpgradableRemoved(GameEntity& entity) override;

    void UpdateHintVisible();
    bool hintVisible() const { return _hintVisible; }
    bool squashing() const { return _idleAnimation.IsActive(); }

    // The look of a level: 0 the empty lot, then 1..n, and from n upward cycling through 1..n again.
    static int32_t VisualIndex(int32_t level, int32_t maxVisuals);

protected:
    engine::GameObject* GetPrefab(int32_t level) override;
    void OnSpawn(engine::GameObject& visuals) override;
    void AppendSpawnAnimation(tween::Sequence& sequence, engine::GameObject& visuals) override;
    void OnDestroy() override;

private:
    void ShowHint();
    void HideHint(float duration);
    void PlayIdleAnimation();
    int32_t Level() const;

    engine::MaterialPropertyBlock _mpb;
    tween::Tween _idleAnimation;
    bool _hintVisible = false;
    tween::Sequence _hintTween;
    tween::Tween _hintFadeTween;
    engine::AsyncOperationHandle<engine::GameObject*> _buildingOperationHandle;
    CoinBalanceSubscription _coins;
    bool _listening = false;
};

}  // namespace corvane
