/*
 * Runs the lives as a loop over the Life and LifeTimer components of the GameContext. Loading sets
 * Life from the user data; a change of Life is saved, starts a missing timer and renews the
 * notifications. The countdown replaces LifeTimer at each run, and the earning system answers a
 * timer that has run out with a new life, which starts the loop again. The pause listeners store
 * the time on leaving and convert the absence on return, both through LifeService.
 */
#include "meta/lives/LifeSystems.hpp"

#include <algorithm>
#include <string>

#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "engine/Console.hpp"
#include "meta/lives/LifeService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

namespace {

std::string Localized(Contexts& contexts, const char* key) {
    AppContext& app = *contexts.app;
    // Without a loaded localization the key itself becomes the text, so a notification is never
    // held back for want of one.
    if (!app.hasLocalization() || !app.localization().value) return key;
    return app.localization().value->Item(key);
}

// The id must be one that LifeReadyNotificationSystem cancels, or an outdated notice would stay
// scheduled. The delivery is a local time, not UTC.
void Schedule(Contexts& contexts, int id, const char* trackingId, const char* titleKey, const char* bodyKey,
              const engine::DateTime& delivery) {
    NotificationService& service = NotificationService::Instance();
    LocalNotification notification = service.CreateNotification(trackingId);
    notification.Id = id;
    notification.Title = Localized(contexts, titleKey);
    notification.Body = Localized(contexts, bodyKey);
    notification.DeliveryTime = delivery;
    service.ScheduleNotification(notification);
}

}  // namespace

// --- loading -------------------------------------------------------------------------------------------------

LifeUserDataLoadedSystem::LifeUserDataLoadedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::CloudSaveLoaded().Added()), _contexts(contexts) {}

void LifeUserDataLoadedSystem::Initialize() { Load(); }

// Passes over an entity that has lost the flag between the change and this run.
bool LifeUserDataLoadedSystem::Filter(AppEntity& entity) { return entity.isCloudSaveLoaded(); }

void LifeUserDataLoadedSystem::Execute(std::vector<AppEntity*>&) { Load(); }

void LifeUserDataLoadedSystem::Load() {
    const IChallengeConfig* config = LifeService::Config(_contexts);
    IBackendUserData* data = LifeService::UserData();
    if (config == nullptr || data == nullptr) return;
    const int lives = data->GetInt(ChallengesService::LifeKey);
    // Has to come before CatchUp: with the date gone CatchUp returns false, and a full stock keeps
    // its stored count.
    if (lives >= config->MaxLifeAmount()) data->DeleteKey(ChallengesService::LifeLastPlayDateKey);
    const float known = data->GetFloat(ChallengesService::LifeLastKnownSecondsKey);
    // Without a date, with one that does not read, or with the clock turned back past it, the stored count
    // stands as it is.
    if (!LifeService::CatchUp(_contexts, *data, *config, lives, known)) _contexts.game->ReplaceLife(lives);
    if (_announced) return;
    _announced = true;
    // Life is certain to exist here: either CatchUp or the line after it has just set it.
    engine::Console::Log("Corvane: lives " + std::to_string(_contexts.game->life().Value) + " of " +
                         std::to_string(config->MaxLifeAmount()));
}

// --- saving --------------------------------------------------------------------------------------------------

LifeUserDataSystem::LifeUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::Life().Added()), _contexts(contexts) {}

bool LifeUserDataSystem::Filter(GameEntity& entity) { return entity.hasLife(); }

// Reads the context instead of the collected entities, so several changes before one run lead to a
// single write of the latest count.
void LifeUserDataSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    if (!game.hasLife()) return;
    const IChallengeConfig* config = LifeService::Config(_contexts);
    IBackendUserData* data = LifeService::UserData();
    if (config == nullptr || data == nullptr) return;
    data->SetInt(ChallengesService::LifeKey, game.life().Value, true);
    // A running timer is left alone, or every spent life would restart the wait. Going from 5 of 5
    // to 4 starts a whole period; going on to 3 keeps the time already waited.
    if (game.life().Value < config->MaxLifeAmount() && !game.hasLifeTimer())
        game.ReplaceLifeTimer(static_cast<float>(config->RechargeSeconds()));
}

// --- earning -------------------------------------------------------------------------------------------------

LifeEarnSystem::LifeEarnSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LifeTimer().Added()), _contexts(contexts) {}

bool LifeEarnSystem::Filter(GameEntity& entity) { return entity.hasLifeTimer(); }

void LifeEarnSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    // The countdown replaces the timer at each of its runs, so this system is woken constantly and
    // mostly leaves here. The test includes values below 0, which CatchUp can produce.
    if (!game.hasLifeTimer() || game.lifeTimer().Value > 0.0f) return;
    const IChallengeConfig* config = LifeService::Config(_contexts);
    if (config == nullptr) return;
    // A missing Life counts as 0, so the first earned life makes it 1.
    const int lives = (game.hasLife() ? game.life().Value : 0) + 1;
    // This replacement is also what makes the saving and notification systems run for the earned
    // life.
    game.ReplaceLife(lives);
    if (lives < config->MaxLifeAmount())
        game.ReplaceLifeTimer(static_cast<float>(config->RechargeSeconds()));
    else
        game.RemoveLifeTimer();
}

// --- counting down -------------------------------------------------------------------------------------------

void LifeTimerSystem::Execute() {
    GameContext& game = *_contexts.game;
    if (!game.hasLifeTimer()) return;
    // Replaces the component instead of changing it in place, because the replacement is what
    // wakes LifeEarnSystem and the displays. With 0.01 s left and a frame of 0.016 s the value
    // becomes 0, which counts as run out.
    game.ReplaceLifeTimer(std::max(game.lifeTimer().Value - TimeService::Instance().DeltaTime(), 0.0f));
}

// --- notifications -------------------------------------------------------------------------------------------

LifeReadyNotificationSystem::LifeReadyNotificationSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::Life().Added()), _contexts(contexts) {}

bool LifeReadyNotificationSystem::Filter(GameEntity& entity) { return entity.hasLife(); }

void LifeReadyNotificationSystem::Execute(std::vector<GameEntity*>&) {
    NotificationService& service = NotificationService::Instance();
    // Cancelling comes before every early return, so that a full stock or missing settings leave
    // no old notice behind.
    service.CancelNotification(LifeReadyId);
    service.CancelNotification(AllLivesReadyId);
    GameContext& game = *_contexts.game;
    const IChallengeConfig* config = LifeService::Config(_contexts);
    if (config == nullptr || !game.hasLife()) return;
    const int lives = game.life().Value;
    const int maximum = config->MaxLifeAmount();
    if (lives >= maximum) return;

    const TimeService& time = TimeService::Instance();
    // Delays are worked out in UTC and then added to the local time, as the notifications are
    // delivered by local time.
    const engine::DateTime utc = time.UtcNow();
    const engine::DateTime local = time.Now();
    // On the change that takes the stock below the maximum the timer may not have been started
    // yet; a whole period is then the right wait. With 2 lives of 5, a period of 1800 s and 600 s
    // on the timer, the next life is announced in 10 minutes and the full stock in 3 * 1800 s, or
    // 90 minutes.
    const float timer = game.hasLifeTimer() ? game.lifeTimer().Value : static_cast<float>(config->RechargeSeconds());
    const engine::DateTime next = utc.AddSeconds(timer);
    // Whole periods from now: the part of the current period already gone is not counted.
    const engine::DateTime all =
        utc.AddSeconds(static_cast<double>(config->RechargeSeconds()) * static_cast<double>(maximum - lives));
    if (all < utc) return;
    Schedule(_contexts, AllLivesReadyId, "all_lives_ready", "Life.Full.Notification.Title",
             "Life.Full.Notification.Description", local + (all - utc));
    // A timer below 0 puts the next life in the past; the full-stock notice alone remains.
    if (next < utc) return;
    // With one life missing the full-stock notice says it all.
    if (lives + 1 < maximum)
        Schedule(_contexts, LifeReadyId, "life_ready", "Life.Restored.Notification.Title",
                 "Life.Restored.Notification.Description", local + (next - utc));
}

// --- pause and resume ----------------------------------------------------------------------------------------

void LifePauseListener::Initialize() {
    _service = CorvaneService::Instance().GetAppPausedService();
    // Without the service there is no subscription, and this listener's edge never fires.
    if (_service == nullptr) return;
    _connection = _service->PauseChanged.Subscribe([this](bool paused) {
        // The event carries both edges; each listener answers the one given to its constructor,
        // true for the pause and false for the return.
        if (paused != _paused) return;
        if (_contexts.gameState->isPause() || _service->IsShowingAd()) return;
        OnPauseEdge();
    });
}

void LifePauseListener::TearDown() {
    // The callback captures this, so it must be gone before the system is. Clearing both fields
    // makes a second tear-down harmless.
    if (_service != nullptr && _connection) _service->PauseChanged.Unsubscribe(_connection);
    _service = nullptr;
    _connection = {};
}

void AppPauseSystem::OnPauseEdge() {
    IBackendUserData* data = LifeService::UserData();
    if (data == nullptr) return;
    GameContext& game = *_contexts.game;
    // Date and timer are stored as a pair from the same moment, since CatchUp subtracts the time
    // after the date from this timer. The count needs no writing here: LifeUserDataSystem saves it
    // at each change.
    data->SetString(ChallengesService::LifeLastPlayDateKey, LifeService::FormatDate(TimeService::Instance().UtcNow()),
                    true);
    data->SetFloat(ChallengesService::LifeLastKnownSecondsKey, game.hasLifeTimer() ? game.lifeTimer().Value : 0.0f,
                   true);
}

void AppPauseRemovedSystem::OnPauseEdge() {
    const IChallengeConfig* config = LifeService::Config(_contexts);
    IBackendUserData* data = LifeService::UserData();
    if (config == nullptr || data == nullptr) return;
    GameContext& game = *_contexts.game;
    // Starts from the count in memory, not the stored one. A false result needs no answer, because
    // the running game already holds its lives and timer.
    LifeService::CatchUp(_contexts, *data, *config, game.hasLife() ? game.life().Value : 0,
                         data->GetFloat(ChallengesService::LifeLastKnownSecondsKey));
}

}  // namespace corvane
