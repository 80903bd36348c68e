/*
 * Shows and hides the bar by working out one condition again whenever the current level is
 * announced or a level result appears or goes. Each listener ends in UpdateVisible, which asks
 * IsVisible and fades towards the answer. Only the current-level handler decides whether the bar
 * is active, and the result events reuse that decision. Buttons become active before a fade in and
 * inactive after a fade out, and a new fade kills the one before it.
 */
#include "ui/bottombar/BottomUiView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/ILevelConfig.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

BottomUiView::BottomUiView(const BottomUiView& other)
    : Cloneable(other), _bottomUiButtons(other._bottomUiButtons), _canvasGroup(other._canvasGroup) {}

void BottomUiView::Awake() {
    for (const auto& reference : _bottomUiButtons)
        if (BottomUiButton* button = reference.Get(gameObject())) button->Setup(Contexts::sharedInstance());
    DefaultGameUiView::Awake();
}

void BottomUiView::Link(Contexts& contexts, GameEntity& entity) {
    DefaultGameUiView::Link(contexts, entity);
    entity.AddAnyCurrentLevelListener(this);
    entity.AddAnyLevelCompleteListener(this);
    entity.AddAnyLevelCompleteRemovedListener(this);
    entity.AddAnyLevelFailedListener(this);
    entity.AddAnyLevelFailedRemovedListener(this);
    // Drawn behind the rest of the game's interface.
    transform().SetSiblingIndex(0);
    // The value -1 differs from the 0 used when there is no completed count, so a first level
    // event at 0 is not taken for a retry.
    _lastLevel = -1;
    // A fade still running would overwrite the zero alpha set next.
    _fadeTween.Kill();
    if (engine::CanvasGroup* group = Group()) group->SetAlpha(0.0f);
    SetButtonsActive(false);
}

// Undoes the five registrations made in Link, each only if the entity still has that listener
// component; the base call then handles its own.
void BottomUiView::RemoveBlockerListeners() {
    if (GameEntity* entity = LinkedEntity()) {
        if (entity->hasAnyCurrentLevelListener()) entity->RemoveAnyCurrentLevelListener(this, true);
        if (entity->hasAnyLevelCompleteListener()) entity->RemoveAnyLevelCompleteListener(this, true);
        if (entity->hasAnyLevelCompleteRemovedListener()) entity->RemoveAnyLevelCompleteRemovedListener(this, true);
        if (entity->hasAnyLevelFailedListener()) entity->RemoveAnyLevelFailedListener(this, true);
        if (entity->hasAnyLevelFailedRemovedListener()) entity->RemoveAnyLevelFailedRemovedListener(this, true);
    }
    DefaultGameUiView::RemoveBlockerListeners();
}

// With a configured minimum of 5, a completed count of 4 hides the bar and 5 allows it. A missing
// count or level configuration hides it too.
bool BottomUiView::IsVisible() const {
    if (!DefaultGameUiView::IsVisible() || !_active) return false;
    Contexts& contexts = *this->contexts();
    GameContext& game = *contexts.game;
    if (game.isLevelComplete() || game.isLevelFailed() || !game.hasCompletedLevels()) return false;
    ConfigContext& config = *contexts.config;
    const ILevelConfig* level = config.hasLevelConfig() ? config.level() : nullptr;
    return level != nullptr && game.completedLevels().Value >= level->MinLevelForBottomUi();
}

void BottomUiView::SetButtonsActive(bool active) {
    for (const auto& reference : _bottomUiButtons)
        if (BottomUiButton* button = reference.Get(gameObject())) button->gameObject().SetActive(active);
}

void BottomUiView::UpdateVisible() {
    // IsVisible uses the contexts without a null check, so a view that is not linked has to stop
    // here.
    if (contexts() == nullptr) return;
    engine::CanvasGroup* group = Group();
    _fadeTween.Kill();
    // The tween outlives this call, so it holds a checked reference: a group that is gone reads as
    // alpha 0 and is not written.
    engine::ObjectRef<engine::CanvasGroup> groupRef(group);
    auto fade = [groupRef](float to) {
        // The start value is read from the group, so a fade out interrupted at 0.4 turns back from
        // 0.4 instead of jumping.
        return tween::Tweens::To([groupRef] { return groupRef ? groupRef->alpha() : 0.0f; },
                                 [groupRef](float alpha) {
                                     if (groupRef) groupRef->SetAlpha(alpha);
                                 },
                                 to, FadeDuration);
    };
    if (IsVisible()) {
        SetButtonsActive(true);
        if (group != nullptr) _fadeTween = fade(1.0f).SetLink(this);
        return;
    }
    // With no group there is no fade whose end could switch the buttons off, so it happens at
    // once.
    if (group == nullptr) {
        SetButtonsActive(false);
        return;
    }
    engine::ObjectRef<BottomUiView> self(this);
    _fadeTween = fade(0.0f).SetLink(this).OnComplete([self] {
        if (self) self->SetButtonsActive(false);
    });
}

// Two events in a row at count 7 mean a retry and activate the bar; 7 followed by 8 does so only
// with a hint.
void BottomUiView::OnAnyCurrentLevel(GameEntity& /*entity*/, int32_t /*value*/) {
    GameContext& game = *contexts()->game;
    const int32_t completed = game.hasCompletedLevels() ? game.completedLevels().Value : 0;
    // The same completed count as at the last level: the player is on that level again.
    _active = _lastLevel == completed || game.hasLevelHint();
    // Stored after the comparison, which needs the count from the previous event.
    _lastLevel = completed;
    UpdateVisible();
}

void BottomUiView::OnAnyLevelComplete(GameEntity& /*entity*/) { UpdateVisible(); }
void BottomUiView::OnAnyLevelCompleteRemoved(GameEntity& /*entity*/) { UpdateVisible(); }
void BottomUiView::OnAnyLevelFailed(GameEntity& /*entity*/) { UpdateVisible(); }
void BottomUiView::OnAnyLevelFailedRemoved(GameEntity& /*entity*/) { UpdateVisible(); }

void BottomUiView::OnDestroyed(GameEntity& entity) {
    _fadeTween.Kill();
    DefaultGameUiView::OnDestroyed(entity);
}

}  // namespace corvane
