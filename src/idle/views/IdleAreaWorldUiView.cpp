/*
 * Runs the collect bubble of an idle area: its visibility, income label, countdown and reaction to
 * a tap. Link registers on the area's entity and then applies the current state by hand. From
 * there events drive it: UpdateVisible decides between Show and Hide, and UpdateRemainingTime
 * starts the clock that Update advances through Tick about once a second. Tap either triggers the
 * collection or shows the remaining time for a moment. Each tween field is killed before a new
 * tween replaces it, so two never compete for the same fade or scale.
 */
#include "idle/views/IdleAreaWorldUiView.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/TimeSpan.hpp"
#include "engine/Transform.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"

namespace corvane {

// Eight characters and the terminator fill the array exactly: 3725 seconds give 01:02:05. Negative
// input counts as 0, and hours wrap at 24, so 90000 seconds give 01:00:00.
void IdleAreaWorldUiView::FormatRemaining(int64_t seconds, std::array<char, 9>& out) {
    seconds = std::max<int64_t>(seconds, 0);
    const int hours = static_cast<int>((seconds / 3600) % 24);
    const int minutes = static_cast<int>((seconds / 60) % 60);
    const int secs = static_cast<int>(seconds % 60);
    std::snprintf(out.data(), out.size(), "%02d:%02d:%02d", hours, minutes, secs);
}

void IdleAreaWorldUiView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    _linked = true;
    entity.AddIdleLastCollectedListener(static_cast<IIdleLastCollectedListener*>(this));
    entity.AddIdleAreaReadyToCollectListener(static_cast<IIdleAreaReadyToCollectListener*>(this));
    entity.AddIdleAreaReadyToCollectRemovedListener(static_cast<IIdleAreaReadyToCollectRemovedListener*>(this));
    entity.AddAnyIdleAreaSelectedListener(static_cast<IAnyIdleAreaSelectedListener*>(this));
    entity.AddAnyIdleAreaSelectedRemovedListener(static_cast<IAnyIdleAreaSelectedRemovedListener*>(this));
    entity.AddAnyIdleCameraTargetPositionListener(static_cast<IAnyIdleCameraTargetPositionListener*>(this));
    entity.AddAnyIdleCameraTargetPositionRemovedListener(
        static_cast<IAnyIdleCameraTargetPositionRemovedListener*>(this));
    entity.AddIdleAreaCurrencyGainListener(static_cast<IIdleAreaCurrencyGainListener*>(this));
    // The time panel starts transparent and appears when an area that is not ready is tapped.
    if (engine::CanvasGroup* panel = _remainingTimeCanvasGroup.Get(gameObject())) panel->SetAlpha(0.0f);
    Hide(FadeSeconds);
    UpdateRemainingTime();
    UpdateVisible();
    // A gain or ready flag set before the link raises no event for this view, so the handlers are
    // called directly.
    if (entity.hasIdleAreaCurrencyGain()) OnIdleAreaCurrencyGain(entity, entity.idleAreaCurrencyGain().Value);
    if (entity.isIdleAreaReadyToCollect())
        OnIdleAreaReadyToCollect(entity);
    else
        PlayAnimations(false);
}

void IdleAreaWorldUiView::OnIdleLastCollected(GameEntity&, const engine::DateTime&) { UpdateRemainingTime(); }

// The countdown sequence has to be killed first, or it would go on animating the panel after it is
// hidden here. The zero scale is also where the next pop starts from.
void IdleAreaWorldUiView::OnIdleAreaReadyToCollect(GameEntity&) {
    _showRemainingTimeTween.Kill();
    if (engine::CanvasGroup* panel = _remainingTimeCanvasGroup.Get(gameObject())) {
        panel->SetAlpha(0.0f);
        panel->transform().SetLocalScale(engine::Vector3::zero());
    }
    PlayAnimations(true);
}

void IdleAreaWorldUiView::OnIdleAreaReadyToCollectRemoved(GameEntity&) { PlayAnimations(false); }
void IdleAreaWorldUiView::OnAnyIdleAreaSelected(GameEntity&, int32_t, int32_t) { UpdateVisible(); }
void IdleAreaWorldUiView::OnAnyIdleAreaSelectedRemoved(GameEntity&) { UpdateVisible(); }
void IdleAreaWorldUiView::OnAnyIdleCameraTargetPosition(GameEntity&, const engine::Vector3&, float, bool) {
    UpdateVisible();
}
void IdleAreaWorldUiView::OnAnyIdleCameraTargetPositionRemoved(GameEntity&) { UpdateVisible(); }

// The amount also decides visibility: a change from 0 to 5 can reveal the bubble, and one back to
// 0 hides it.
void IdleAreaWorldUiView::OnIdleAreaCurrencyGain(GameEntity&, int32_t value) {
    if (UiLabel* amount = _currencyAmount.Get(gameObject())) amount->Text("+" + std::to_string(value));
    UpdateVisible();
}

void IdleAreaWorldUiView::PlayAnimations(bool play) {
    for (const WidgetRef<UiAnimation>& ref : _animations)
        if (UiAnimation* animation = ref.Get(gameObject())) animation->Toggle(play);
}

// The bubble needs a gain above zero, no camera target and no selected area, whichever area that
// is. _visible takes the decision at once, while the fade follows over FadeSeconds.
void IdleAreaWorldUiView::UpdateVisible() {
    GameEntity* area = LinkedEntity();
    if (_contexts == nullptr || area == nullptr) return;
    GameContext& game = *_contexts->game;
    const bool visible = !game.hasIdleCameraTargetPosition() && !game.hasIdleAreaSelected() &&
                         area->hasIdleAreaCurrencyGain() && area->idleAreaCurrencyGain().Value > 0;
    _visible = visible;
    if (visible)
        Show();
    else
        Hide(FadeSeconds);
}

void IdleAreaWorldUiView::Show() {
    _showHideTween.Kill();
    if (engine::CanvasGroup* group = _canvasGroup.Get(gameObject()))
        _showHideTween = tween::DOFade(*group, 1.0f, FadeSeconds).SetLink(this);
}

void IdleAreaWorldUiView::Hide(float duration) {
    _showHideTween.Kill();
    if (engine::CanvasGroup* group = _canvasGroup.Get(gameObject()))
        _showHideTween = tween::DOFade(*group, 0.0f, duration).SetLink(this);
}

// The clock is stopped first, so an area lacking either time is left without a countdown. Both
// times are read once here. Link listens for the last collection and not for the collect time, so
// a new collect time must be on the entity before that event arrives.
void IdleAreaWorldUiView::UpdateRemainingTime() {
    _ticking = false;
    GameEntity* area = LinkedEntity();
    if (area == nullptr || !area->hasIdleLastCollected() || !area->hasIdleCollectTime()) return;
    _start = area->idleLastCollected().Value;
    _end = area->idleCollectTime().Value;
    _ticking = true;
    Tick();
}

// The fill is the elapsed share: 25 of 100 seconds left give a ratio of 0.25 and a fill of 0.75.
// The clamp covers a current time before the start or past the end.
void IdleAreaWorldUiView::Tick() {
    const int64_t total = (_end - _start).Ticks();
    const int64_t remaining = (_end - engine::DateTime::UtcNow()).Ticks();
    // A span of zero or less cannot be divided by, so it counts as just begun while the end lies
    // ahead and as complete otherwise.
    const float ratio = total > 0 ? static_cast<float>(static_cast<double>(remaining) / static_cast<double>(total))
                                  : (remaining > 0 ? 1.0f : 0.0f);
    if (engine::Image* progress = _progress.Get(gameObject()))
        progress->SetFillAmount(1.0f - std::clamp(ratio, 0.0f, 1.0f));
    std::array<char, 9> text{};
    // The integer division drops the fraction, so 59.9 seconds left show as 00:00:59.
    FormatRemaining(remaining / engine::TimeSpan::TicksPerSecond, text);
    // The label changes once a second at most, and only when the digits do.
    if (text != _shown) {
        _shown = text;
        // The length of 8 leaves the terminator out of the text.
        if (UiLabel* label = _remainingTime.Get(gameObject())) label->Text(std::string_view(_shown.data(), 8));
    }
    // Unscaled time keeps the countdown going while game time is slowed or paused.
    _nextTick = engine::Time::unscaledTime() + 1.0;
}

void IdleAreaWorldUiView::Update() {
    // A second of frames may sum to a hair under a second.
    if (!_ticking || engine::Time::unscaledTime() + 0.0001 < _nextTick) return;
    // Checked before Tick, so the final state is written in full and the clock then rests until
    // UpdateRemainingTime starts it again.
    if (engine::DateTime::UtcNow() >= _end) {
        _ticking = false;
        // Kept equal to the label, so the next Tick compares its digits with what is displayed.
        _shown = {'0', '0', ':', '0', '0', ':', '0', '0', '\0'};
        if (UiLabel* label = _remainingTime.Get(gameObject())) label->Text("00:00:00");
        if (engine::Image* progress = _progress.Get(gameObject())) progress->SetFillAmount(1.0f);
        return;
    }
    Tick();
}

void IdleAreaWorldUiView::OnPointerClick(engine::PointerEventData&) { Tap(); }

void IdleAreaWorldUiView::Tap() {
    GameEntity* area = LinkedEntity();
    if (area == nullptr) return;
    if (area->isIdleAreaReadyToCollect()) {
        area->doIdleAreaCollect(true);
        area->ReplaceCurrencySourceWorld(transform().position());
        // Killing an unfinished bounce runs its reset, so a quick second tap starts from full
        // scale and not from the middle of a bounce.
        _bounceTween.Kill();
        engine::Transform* visuals = _visuals.Get(gameObject());
        if (visuals == nullptr) return;
        // The reset can also run from the kill in OnDestroy, when the visuals may be gone, so it
        // holds a reference it can check and not the raw pointer.
        engine::ObjectRef<engine::Transform> bounced(visuals);
        auto reset = [bounced] {
            if (engine::Transform* t = bounced.get()) t->SetLocalScale(engine::Vector3::one());
        };
        // Shrinks to 0.9, overshoots to 1.05 and settles at 1, in 0.3 seconds altogether. The
        // reset is attached to both completion and kill, so an interrupted bounce leaves no odd
        // scale behind.
        _bounceTween = tween::Tweens::NewSequence();
        _bounceTween.Append(tween::DOScale(*visuals, 0.9f, 0.15f))
            .Append(tween::DOScale(*visuals, 1.05f, 0.1f))
            .Append(tween::DOScale(*visuals, 1.0f, 0.05f))
            .OnComplete(reset)
            .OnKill(reset)
            .SetLink(this);
        return;
    }
    // A tap while the panel is up restarts the sequence, and with it the full hold time.
    _showRemainingTimeTween.Kill();
    engine::CanvasGroup* panel = _remainingTimeCanvasGroup.Get(gameObject());
    if (panel == nullptr) return;
    _showRemainingTimeTween = tween::Tweens::NewSequence();
    // Each Join runs alongside the Append before it, so scale and fade go together: in over
    // TimePopSeconds, held for TimeHoldSeconds, then out over TimePopSeconds.
    _showRemainingTimeTween.Append(tween::DOScale(panel->transform(), 1.0f, TimePopSeconds))
        .Join(tween::DOFade(*panel, 1.0f, TimePopSeconds))
        .AppendInterval(TimeHoldSeconds)
        .Append(tween::DOScale(panel->transform(), 0.0f, TimePopSeconds))
        .Join(tween::DOFade(*panel, 0.0f, TimePopSeconds))
        .SetLink(this);
}

// Mirrors the registrations in Link, so a listener added there needs its removal here. The entity
// is fetched before Unlink, while the view still has it.
void IdleAreaWorldUiView::RemoveListeners() {
    _linked = false;
    GameEntity* e = LinkedEntity();
    Unlink();
    if (e == nullptr) return;
    if (e->hasIdleLastCollectedListener())
        e->RemoveIdleLastCollectedListener(static_cast<IIdleLastCollectedListener*>(this), true);
    if (e->hasIdleAreaReadyToCollectListener())
        e->RemoveIdleAreaReadyToCollectListener(static_cast<IIdleAreaReadyToCollectListener*>(this), true);
    if (e->hasIdleAreaReadyToCollectRemovedListener())
        e->RemoveIdleAreaReadyToCollectRemovedListener(static_cast<IIdleAreaReadyToCollectRemovedListener*>(this),
                                                       true);
    if (e->hasAnyIdleAreaSelectedListener())
        e->RemoveAnyIdleAreaSelectedListener(static_cast<IAnyIdleAreaSelectedListener*>(this), true);
    if (e->hasAnyIdleAreaSelectedRemovedListener())
        e->RemoveAnyIdleAreaSelectedRemovedListener(static_cast<IAnyIdleAreaSelectedRemovedListener*>(this), true);
    if (e->hasAnyIdleCameraTargetPositionListener())
        e->RemoveAnyIdleCameraTargetPositionListener(static_cast<IAnyIdleCameraTargetPositionListener*>(this), true);
    if (e->hasAnyIdleCameraTargetPositionRemovedListener())
        e->RemoveAnyIdleCameraTargetPositionRemovedListener(
            static_cast<IAnyIdleCameraTargetPositionRemovedListener*>(this), true);
    if (e->hasIdleAreaCurrencyGainListener())
        e->RemoveIdleAreaCurrencyGainListener(static_cast<IIdleAreaCurrencyGainListener*>(this), true);
}

// The tweens act on this view's widgets, so they are killed before the base class tears the view
// down.
void IdleAreaWorldUiView::OnDestroy() {
    if (_linked) RemoveListeners();
    _ticking = false;
    _showRemainingTimeTween.Kill();
    _bounceTween.Kill();
    _showHideTween.Kill();
    StavoView::OnDestroy();
}

}  // namespace corvane
