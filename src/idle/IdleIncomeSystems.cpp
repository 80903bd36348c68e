/*
 * Turns the gains of single buildings into income per area and pays it out on request. The systems
 * are linked through components on the area entity: a changed building gain recomputes the area's
 * gain, a new last-collected time yields a new collect time, and that time drives both the ready
 * flag and the notification. Paying an area stamps its last-collected time again, which restarts
 * the cooldown. The collect and the per-frame ready flag share one rule, IsReady, so they can't
 * disagree about what counts as ready. Every time comparison uses UTC ticks; local time enters
 * just where the notification's delivery time is set.
 */
#include "idle/IdleIncomeSystems.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "idle/IdleService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IIdleConfig.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/time/TimeService.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/GameContextCurrencyExtensions.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

namespace {

// Falls back to the key itself while the localization component or its value is absent, so callers
// get some text in either case.
std::string Localized(Contexts& contexts, const char* key) {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return key;
    return app.localization().value->Item(key);
}

}  // namespace

// --- area gain -----------------------------------------------------------------------------------------------

IdleAreaCurrencyGainSystem::IdleAreaCurrencyGainSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleCurrencyGain().AddedOrRemoved()), _contexts(contexts) {}

// Each bonus level adds 5 %. With buildings worth 100 and 4 bonus levels the factor is 4 · 0.05 +
// 1 = 1.2 and the gain 120. The product is computed in float, so building sums above 2^24 can lose
// their last digits before rounding.
int32_t IdleAreaCurrencyGainSystem::AreaGain(int64_t buildings, int64_t bonus) {
    const float factor = static_cast<float>(bonus) * 0.05f + 1.0f;
    return IdleService::Round(factor * static_cast<float>(buildings));
}

// Works per area, not per building: the changed buildings are first reduced to their distinct
// areas, then each area is summed from scratch. Starting over avoids having to know what a
// building contributed before the change.
void IdleAreaCurrencyGainSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    _areas.clear();
    for (GameEntity* e : entities) {
        // Island and area index together identify an area. Three changed buildings of one area
        // leave a single pair here, which also matters for the zero check below: the old gain is
        // examined once per run.
        const std::pair<int32_t, int32_t> area{e->idleBuilding().IslandIndex, e->idleBuilding().AreaIndex};
        if (std::find(_areas.begin(), _areas.end(), area) == _areas.end()) _areas.push_back(area);
    }
    const engine::DateTime now = TimeService::Instance().UtcNow();
    for (const auto& [island, areaIndex] : _areas) {
        int64_t bonus = 0;
        // The bonus belongs to the island, so the area index is not compared: a decoration in one
        // area raises the gain of its neighbours too.
        for (GameEntity* s : game.GetGroup(GameMatcher::IdleStructureLevel()).GetEntities(_buffer)) {
            if ((s->hasIdleDecoration() && s->idleDecoration().IslandIndex == island) ||
                (s->hasIdleIslandUpgrade() && s->idleIslandUpgrade().IslandIndex == island))
                bonus += s->idleStructureLevel().Value;
        }
        int64_t buildings = 0;
        // A building without a gain component adds nothing to the sum.
        for (GameEntity* b : game.GetEntitiesWithIdleBuilding(island, areaIndex))
            if (b->hasIdleCurrencyGain()) buildings += b->idleCurrencyGain().Value;
        GameEntity* area = game.GetEntityWithIdleArea(island, areaIndex);
        if (area == nullptr) continue;
        // Reads the old gain, so it has to come before the replacement below. An area leaving 0
        // starts its cooldown now, rather than being ready at once because of an old timestamp. An
        // area without a gain component yet keeps the last-collected time it has.
        if (area->hasIdleAreaCurrencyGain() && area->idleAreaCurrencyGain().Value == 0)
            area->ReplaceIdleLastCollected(now);
        area->ReplaceIdleAreaCurrencyGain(AreaGain(buildings, bonus));
    }
}

// --- collect -------------------------------------------------------------------------------------------------

IdleAreaCollectSystem::IdleAreaCollectSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleAreaCollect().Added()), _contexts(contexts) {}

void IdleAreaCollectSystem::Initialize() { _wallet = BackendService::Instance().GetWallet(); }

// The request flag is tested again here, so a request withdrawn before the system runs is not
// paid.
bool IdleAreaCollectSystem::Filter(GameEntity& e) { return e.doIdleAreaCollect() && e.hasIdleAreaCurrencyGain(); }

void IdleAreaCollectSystem::Execute(std::vector<GameEntity*>& entities) {
    // Tries again when there was no wallet at Initialize. A wallet that is still missing doesn't
    // stop the payout; it makes the tracked balance 0.
    if (_wallet == nullptr) _wallet = BackendService::Instance().GetWallet();
    const engine::DateTime now = TimeService::Instance().UtcNow();
    bool paid = false;
    for (GameEntity* e : entities) {
        // Only an area ready now pays: a request that arrives after another collect of this frame, or for an
        // area that is resting, is dropped.
        if (!IdleReadyToCollectSystem::IsReady(*e, now.Ticks())) continue;
        // Sound and haptic feedback come with the first area that pays, once per run, however many
        // areas follow. If every request is dropped, there is neither.
        if (!paid) {
            if (const IIdleConfig* config = IdleService::Config(); config && config->SfxCollectArea())
                GameAudioContextExtenstion::CreateGameAudio(*_contexts.audio, config->SfxCollectArea());
            _contexts.app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Light);
            paid = true;
        }
        // Above zero at this point, because IsReady rejects a gain of 0 or less.
        const int32_t amount = e->idleAreaCurrencyGain().Value;
        GameContext& game = *_contexts.game;
        // A world position takes precedence over a screen position when the entity has both; with
        // neither, the currency is collected without a place.
        if (e->hasCurrencySourceWorld())
            GameContextCurrencyExtensions::CollectCurrencyAt(game, IdleService::CurrencyId,
                                                             e->currencySourceWorld().Value, amount);
        else if (e->hasCurrencySourceScreen())
            GameContextCurrencyExtensions::CollectCurrencyAt(game, IdleService::CurrencyId,
                                                             e->currencySourceScreen().Value, amount);
        else
            GameContextCurrencyExtensions::CollectCurrency(game, IdleService::CurrencyId, amount);
        GameStateContext& state = *_contexts.gameState;
        // A missing total counts as 0. The sum saturates, so a huge lifetime total stays at the
        // limit of its type and does not wrap around.
        const int32_t total = state.hasTotalIdleCollect() ? state.totalIdleCollect().Value : 0;
        state.ReplaceTotalIdleCollect(IdleService::SaturatingAdd(total, amount));
        game.ReplaceIdleCollectCurrency(amount);
        // This stamp is what blocks a second payout in the same run. With a collect time of 1000
        // and now at 1500, the last collect becomes 1500, which is later than 1000, so IsReady
        // reports false until a new collect time is set. IdleCollectTimeSystem reacts to the same
        // change.
        e->ReplaceIdleLastCollected(now);
        // The area rests from now: a second request in this frame finds it not ready.
        e->isIdleAreaReadyToCollect(false);
        // Tracking is optional and comes after the payout. The source is labelled island_area, for
        // instance "0_2".
        if (e->hasIdleArea() && Tracking::Instance != nullptr) {
            const auto& area = e->idleArea();
            CurrencyTrackingExtension::TrackCurrencyReceived(
                *Tracking::Instance, "idle", amount, _wallet ? _wallet->GetBalance(IdleService::CurrencyId) : 0,
                std::to_string(area.IslandIndex) + "_" + std::to_string(area.AreaIndex));
        }
    }
}

// --- collect time --------------------------------------------------------------------------------------------

IdleCollectTimeSystem::IdleCollectTimeSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleLastCollected().Added()), _contexts(contexts) {}

// Derives the collect time from the stamp on the entity, not from the current time, so a time
// restored by the load counts the cooldown that has already passed.
void IdleCollectTimeSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    // Read once before the loop, so every area in the batch gets the same treatment: 5 seconds
    // while the flag is set, otherwise the cooldown for its area index.
    const bool first = game.isIdleFirstCooldown();
    for (GameEntity* e : entities) {
        const int32_t seconds =
            first ? FirstCooldownSeconds
                  : (e->hasIdleArea() ? IdleService::GetCollectCooldownSeconds(e->idleArea().AreaIndex) : 0);
        e->ReplaceIdleCollectTime(IdleService::AddSeconds(e->idleLastCollected().Value, seconds));
    }
    // Cleared after the batch; later stamps then use the configured cooldown.
    game.isIdleFirstCooldown(false);
}

// --- ready ---------------------------------------------------------------------------------------------------

IdleReadyToCollectSystem::IdleReadyToCollectSystem(Contexts& contexts)
    : _earningAreas(
          &contexts.game->GetGroup(GameMatcher::AllOf({GameMatcher::IdleArea(), GameMatcher::IdleCollectTime()}))) {}

// Judges the area by its components and not by the ready flag, which may date from an earlier
// frame. No gain or no collect time means not ready.
bool IdleReadyToCollectSystem::IsReady(GameEntity& area, int64_t nowTicks) {
    if (!area.hasIdleAreaCurrencyGain() || area.idleAreaCurrencyGain().Value <= 0 || !area.hasIdleCollectTime())
        return false;
    const int64_t collectTime = area.idleCollectTime().Value.Ticks();
    // A collect time older than the last collect is stale (a collect earlier in this frame has not had its
    // new time yet): not ready.
    if (area.hasIdleLastCollected() && area.idleLastCollected().Value.Ticks() > collectTime) return false;
    // Strict: at the exact tick of the collect time the area still waits.
    return collectTime < nowTicks;
}

// One clock reading serves all areas. The flag is written in both directions, so an area whose
// gain falls to 0 loses it here.
void IdleReadyToCollectSystem::Execute() {
    const int64_t now = TimeService::Instance().UtcNow().Ticks();
    _earningAreas->GetEntities(_areas);
    for (GameEntity* e : _areas) e->isIdleAreaReadyToCollect(IsReady(*e, now));
}

// --- notification --------------------------------------------------------------------------------------------

IdleReadyToCollectNotificationsSystem::IdleReadyToCollectNotificationsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleCollectTime().AddedOrRemoved()),
      _contexts(contexts),
      _timedAreas(&contexts.game->GetGroup(
          GameMatcher::AllOf({GameMatcher::IdleCollectTime(), GameMatcher::IdleAreaCurrencyGain()}))) {}

bool IdleReadyToCollectNotificationsSystem::Filter(GameEntity& e) {
    return e.hasIdleArea() && e.hasIdleCollectTime() && e.hasIdleAreaCurrencyGain() &&
           e.idleAreaCurrencyGain().Value > 0;
}

// Ignores which areas changed and scans all timed ones, since the earliest may be one that didn't
// change. Cancelling comes first, so each early return below leaves no outdated notification
// scheduled.
void IdleReadyToCollectNotificationsSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    NotificationService& notifications = NotificationService::Instance();
    notifications.CancelNotification(NotificationId);
    _timedAreas->GetEntities(_areas);
    const engine::DateTime utcNow = TimeService::Instance().UtcNow();
    const engine::DateTime localNow = TimeService::Instance().Now();
    // The maximum stands for "no area found" and is checked after the loop.
    int64_t earliest = std::numeric_limits<int64_t>::max();
    for (GameEntity* e : _areas) {
        // Only areas that earn something become ready.
        if (e->idleAreaCurrencyGain().Value <= 0) continue;
        const int64_t at = e->idleCollectTime().Value.Ticks();
        // Areas whose time has come already are passed over; there is nothing left to announce for
        // them.
        if (at > utcNow.Ticks()) earliest = std::min(earliest, at);
    }
    if (earliest == std::numeric_limits<int64_t>::max()) return;
    const int64_t span = earliest - utcNow.Ticks();
    // A wait of 45 seconds schedules nothing, one of exactly 60 seconds does.
    if (span < 60 * engine::TimeSpan::TicksPerSecond) return;
    LocalNotification notification = notifications.CreateNotification("idle_ready_to_collect");
    notification.Id = NotificationId;
    notification.Title = Localized(_contexts, "Idle.Notification.Title");
    notification.Body = Localized(_contexts, "Idle.Notification.Description");
    // The wait is measured in UTC and then added to the local clock, because the delivery time is
    // marked as local. The cap keeps the result a valid date.
    const int64_t delivery = std::min<int64_t>(localNow.Ticks() + span, engine::DateTime::MaxTicks);
    notification.DeliveryTime = engine::DateTime(delivery, engine::DateTimeKind::Local);
    notifications.ScheduleNotification(notification);
}

}  // namespace corvane
