/*
 * Ties a button, five game events and the coin balance to two refreshes: one decides whether the
 * object is active, the other whether its animations play. Awake resolves the widgets, makes a
 * listener entity and takes the groups that the refreshes read; OnDestroy gives back the
 * subscriptions. UpdateVisible ends in UpdateNotificationsVisible, so a change of completed levels
 * or coins settles both. A click passes the guards of RequestOpen and, when none holds, leaves a
 * flagged Game entity as the request.
 */
#include "idle/views/IdleWorldOpenButton.hpp"

#include <memory>

#include "engine/GameObject.hpp"
#include "idle/IdleService.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/types/ModalCategory.hpp"
#include "services/config/IIdleConfig.hpp"
#include "ui/widgets/UiAnimationExtensions.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

void IdleWorldOpenButton::Awake() {
    _contexts = &Contexts::sharedInstance();
    _listened = _button.Get(gameObject());
    if (_listened == nullptr) _listened = gameObject().GetComponent<UiButtonBase>();
    if (_listened != nullptr) _click = _listened->AddClickListener([this](UiButtonBase& button) { OnClick(button); });
    // References that resolve to nothing are left out, so _playing holds no null pointers.
    for (const WidgetRef<UiAnimation>& animation : _animations)
        if (UiAnimation* found = animation.Get(gameObject())) _playing.push_back(found);
    GameContext& game = *_contexts->game;
    _gameListener = ListenerContextExtension::CreateListenerEntity(game, this);
    _gameListener->AddAnyCompletedLevelsListener(static_cast<IAnyCompletedLevelsListener*>(this));
    _gameListener->AddAnyIdleAreaReadyToCollectListener(static_cast<IAnyIdleAreaReadyToCollectListener*>(this));
    _gameListener->AddAnyIdleAreaReadyToCollectRemovedListener(
        static_cast<IAnyIdleAreaReadyToCollectRemovedListener*>(this));
    _gameListener->AddAnyIdleStructureUnlockableListener(static_cast<IAnyIdleStructureUnlockableListener*>(this));
    _gameListener->AddAnyIdleStructureUnlockableRemovedListener(
        static_cast<IAnyIdleStructureUnlockableRemovedListener*>(this));
    // Both groups must be in place before the coin subscription below, whose callback reads them
    // through UpdateVisible.
    _upgradableBuildings = &game.GetGroup(GameMatcher::IdleStructureUpgradable());
    _collectableAreas = &game.GetGroup(GameMatcher::IdleAreaReadyToCollect());
    _coins.Subscribe([this] { UpdateVisible(); });
}

void IdleWorldOpenButton::OnEnable() {
    // _contexts is null until Awake has run, and UpdateVisible would dereference it.
    if (_contexts != nullptr) UpdateVisible();
}

void IdleWorldOpenButton::OnDestroy() {
    _coins.Reset();
    if (_listened != nullptr && _click) _listened->RemoveClickListener(_click);
    _listened = nullptr;
    // The member is cleared before the entity is destroyed, so a second call finds null and skips
    // this.
    if (GameEntity* listener = _gameListener) {
        _gameListener = nullptr;
        ListenerContextExtension::DestroyListenerEntity(*listener, this);
    }
}

void IdleWorldOpenButton::OnAnyCompletedLevels(GameEntity&, int32_t) { UpdateVisible(); }
void IdleWorldOpenButton::OnAnyIdleAreaReadyToCollect(GameEntity&) { UpdateNotificationsVisible(); }
void IdleWorldOpenButton::OnAnyIdleAreaReadyToCollectRemoved(GameEntity&) { UpdateNotificationsVisible(); }
void IdleWorldOpenButton::OnAnyIdleStructureUnlockable(GameEntity&) { UpdateNotificationsVisible(); }
void IdleWorldOpenButton::OnAnyIdleStructureUnlockableRemoved(GameEntity&) { UpdateNotificationsVisible(); }

void IdleWorldOpenButton::UpdateVisible() {
    GameContext& game = *_contexts->game;
    const IIdleConfig* config = IdleService::Config();
    // With a minimum level of 10 the button shows from 9 completed levels (9 >= 9) and hides at 8.
    // Without a config or a completed count it stays hidden. Widening to 64 bits comes before the
    // subtraction, so even the smallest 32-bit minimum cannot overflow.
    const bool visible =
        config != nullptr && game.hasCompletedLevels() &&
        static_cast<int64_t>(game.completedLevels().Value) >= static_cast<int64_t>(config->MinLevelForIdleWorld()) - 1;
    gameObject().SetActive(visible);
    // Runs for a hidden button too, which keeps notifying() current.
    UpdateNotificationsVisible();
}

void IdleWorldOpenButton::UpdateNotificationsVisible() {
    bool notify = false;
    // One affordable structure settles it, so the search stops there; the ready areas are counted
    // only when none is found.
    for (GameEntity* structure : _upgradableBuildings->GetEntities())
        if (IdleService::IsIdleStructureAffordable(*structure)) {
            notify = true;
            break;
        }
    // A ready area is worth a visit too: its coins wait to be collected.
    if (!notify) notify = _collectableAreas->count() > 0;
    _notifying = notify;
    UiAnimationExtensions::Toggle(_playing, notify);
}

void IdleWorldOpenButton::OnClick(UiButtonBase&) { RequestOpen(); }

void IdleWorldOpenButton::RequestOpen() {
    GameContext& game = *_contexts->game;
    // Any one guard drops the tap without a trace: nothing is queued for later. A missing or empty
    // popup stack, or blocker collection, counts as free.
    if (game.isLevelComplete() || game.isLevelFailed()) return;
    if (AppEntity* popups = _contexts->app->GetEntityWithModalStack(ModalCategory::Popup);
        popups != nullptr && popups->modalStack().Value != nullptr && !popups->modalStack().Value->empty())
        return;
    if (game.hasIdleOpenButtonBlockers() && game.idleOpenButtonBlockers().Value != nullptr &&
        !game.idleOpenButtonBlockers().Value->empty())
        return;
    game.CreateEntity()->isIdleOpenWorld(true);
}

}  // namespace corvane
