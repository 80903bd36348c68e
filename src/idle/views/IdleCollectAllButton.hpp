#pragma once

#include <optional>
#include <vector>

#include "ecs/Group.hpp"
#include "engine/Math.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "events/game/IAnyIdleAreaReadyToCollectListener.hpp"
#include "events/game/IAnyIdleAreaReadyToCollectRemovedListener.hpp"
#include "events/game/IAnyIdleAreaSelectedRemovedListener.hpp"
#include "tween/Tween.hpp"
#include "ui/label/UiLabel.hpp"
#include "idle/views/OwnEntityView.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// Offers, while any area is ready, to collect every ready area at once for CollectAllMultiplier times their
// coins after a rewarded video. It fades in and out with the first and last ready area and shows the
// offer without the multiplier ("+75"), the multiplier in its own label.
class IdleCollectAllButton : public engine::Cloneable<IdleCollectAllButton, OwnEntityView>,
                             public IAnyIdleAreaReadyToCollectListener,
                             public IAnyIdleAreaReadyToCollectRemovedListener,
                             public IAnyIdleAreaSelectedRemovedListener {
public:
    static constexpr float FadeSeconds = 0.5f;

    IdleCollectAllButton() = default;
    IdleCollectAllButton(const IdleCollectAllButton& other)
        : Cloneable(other),
          _canvasGroup(other._canvasGroup),
          _button(other._button),
          _amount(other._amount),
          _multiplier(other._multiplier) {}

    WidgetRef<engine::CanvasGroup> _canvasGroup;
    WidgetRef<UiButtonBase> _button;
    WidgetRef<UiLabel> _amount;
    WidgetRef<UiLabel> _multiplier;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyIdleAreaReadyToCollect(GameEntity& entity) override;
    void OnAnyIdleAreaReadyToCollectRemoved(GameEntity& entity) override;
    void OnAnyIdleAreaSelectedRemoved(GameEntity& entity) override;

    // The tap: the rewarded video, then the collect.
    void CollectAll();
    // What a watched video pays: every area ready now is collected at the multiplier, the coins flying from
    // `screenPosition`. It acts on the entities alone, so a result that comes after the button (or the
    // world) has gone still pays what was watched for. Returns the coins paid.
    static int32_t CollectReadyAreas(Contexts& contexts, engine::Vector2 screenPosition);
    // The coins on offer, before the multiplier.
    static int32_t ReadyAmount(Contexts& contexts, std::vector<GameEntity*>& buffer);

    bool visible() const { return _visible.value_or(false); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateVisible();
    void UpdateAmount();

    std::optional<bool> _visible;
    tween::Tween _showHideTween;
    ecs::Group<GameEntity>* _readyToCollectGroup = nullptr;
    std::vector<GameEntity*> _readyToCollectBuffer;
    UiButtonBase* _listened = nullptr;
    events::Connection _click;
};

}  // namespace corvane
