#pragma once

#include <array>
#include <vector>

#include "engine/DateTime.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "events/game/IAnyIdleAreaSelectedListener.hpp"
#include "events/game/IAnyIdleAreaSelectedRemovedListener.hpp"
#include "events/game/IAnyIdleCameraTargetPositionListener.hpp"
#include "events/game/IAnyIdleCameraTargetPositionRemovedListener.hpp"
#include "events/game/IIdleAreaCurrencyGainListener.hpp"
#include "events/game/IIdleAreaReadyToCollectListener.hpp"
#include "events/game/IIdleAreaReadyToCollectRemovedListener.hpp"
#include "events/game/IIdleLastCollectedListener.hpp"
#include "tween/Tween.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/UiAnimation.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// The collect bubble floating above an area: "+gain" per collect, and while the area recharges the time
// left ("00:01:29", hours without days) and a filling bar. Tapped when ready it asks the idle systems to
// collect the area with the coins flying from the bubble; tapped earlier it pops the time left up for a
// moment. Every bubble fades out while an area is selected or the camera is focused.
class IdleAreaWorldUiView : public engine::Cloneable<IdleAreaWorldUiView, StavoView>,
                            public engine::IPointerClickHandler,
                            public IIdleLastCollectedListener,
                            public IIdleAreaReadyToCollectListener,
                            public IIdleAreaReadyToCollectRemovedListener,
                            public IAnyIdleAreaSelectedListener,
                            public IAnyIdleAreaSelectedRemovedListener,
                            public IAnyIdleCameraTargetPositionListener,
                            public IAnyIdleCameraTargetPositionRemovedListener,
                            public IIdleAreaCurrencyGainListener {
public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float TimePopSeconds = 0.2f;
    static constexpr float TimeHoldSeconds = 1.0f;

    IdleAreaWorldUiView() = default;
    IdleAreaWorldUiView(const IdleAreaWorldUiView& other)
        : Cloneable(other),
          _canvasGroup(other._canvasGroup),
          _progress(other._progress),
          _currencyAmount(other._currencyAmount),
          _remainingTimeCanvasGroup(other._remainingTimeCanvasGroup),
          _visuals(other._visuals),
          _remainingTime(other._remainingTime),
          _animations(other._animations) {}

    WidgetRef<engine::CanvasGroup> _canvasGroup;
    WidgetRef<engine::Image> _progress;
    WidgetRef<UiLabel> _currencyAmount;
    WidgetRef<engine::CanvasGroup> _remainingTimeCanvasGroup;
    WidgetRef<engine::Transform> _visuals;
    WidgetRef<UiLabel> _remainingTime;
    std::vector<WidgetRef<UiAnimation>> _animations;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The tap: collect when ready, else show the time left.
    void Tap();

    void OnIdleLastCollected(GameEntity& entity, const engine::DateTime& value) override;
    void OnIdleAreaReadyToCollect(GameEntity& entity) override;
    void OnIdleAreaReadyToCollectRemoved(GameEntity& entity) override;
    void OnAnyIdleAreaSelected(GameEntity& entity, int32_t islandIndex, int32_t areaIndex) override;
    void OnAnyIdleAreaSelectedRemoved(GameEntity& entity) override;
    void OnAnyIdleCameraTargetPosition(GameEntity& entity, const engine::Vector3& value, float zoom,
                                       bool overwriteFreeTransform) override;
    void OnAnyIdleCameraTargetPositionRemoved(GameEntity& entity) override;
    void OnIdleAreaCurrencyGain(GameEntity& entity, int32_t value) override;

    bool visible() const { return _visible; }
    bool ticking() const { return _ticking; }

    // "HH:MM:SS" of a span of whole seconds, the hours without whole days, into `out`; negative spans
    // read as zero.
    static void FormatRemaining(int64_t seconds, std::array<char, 9>& out);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateVisible();
    void UpdateRemainingTime();
    void Tick();
    void Show();
    void Hide(float duration);
    void PlayAnimations(bool play);
    void RemoveListeners();

    tween::Sequence _showRemainingTimeTween;
    tween::Sequence _bounceTween;
    tween::Tween _showHideTween;
    bool _visible = false;
    bool _linked = false;
    // The once-a-second countdown.
    bool _ticking = false;
    double _nextTick = 0.0;
    engine::DateTime _start;
    engine::DateTime _end;
    std::array<char, 9> _shown{};
};

}  // namespace corvane
