/*
 * Runs the timed side of a level: it stamps the start, delays the confetti and the end popup, and
 * marks the level's entities destroyed at clean-up. The complete and fail handlers pick a popup,
 * and the open methods pass it to ScheduleLevelEnd, which plays haptic and sound just before
 * opening it. Two tween handles hold what is still pending. Starting a level, cleaning up and
 * destroying the provider cancel both, so that an old level's end does not fire into the next.
 */
#include "puzzle/provider/AbstractDefaultLevelProvider.hpp"

#include <utility>

#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "ui/effects/GameContextEffectsExtension.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/time/TimeService.hpp"
#include "tween/Tweens.hpp"
#include "ui/CameraView.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

AbstractDefaultLevelProvider::AbstractDefaultLevelProvider(Contexts& contexts)
    : _contexts(contexts), _gameEntities(contexts.game->GetGroup(GameMatcher::CleanUpWithLevel())) {}

// The delayed actions do not use the provider itself, but without this they would still open a
// popup after it is gone.
AbstractDefaultLevelProvider::~AbstractDefaultLevelProvider() { CancelPending(); }

void AbstractDefaultLevelProvider::CancelPending() {
    // Killing does not run the actions; a handle whose tween has already run is inert.
    _delayedParticles.Kill();
    _levelEndTween.Kill();
    _delayedParticles = {};
    _levelEndTween = {};
}

bool AbstractDefaultLevelProvider::HasPendingParticles() const { return _delayedParticles.IsActive(); }
bool AbstractDefaultLevelProvider::HasPendingLevelEnd() const { return _levelEndTween.IsActive(); }

void AbstractDefaultLevelProvider::CleanUp() {
    CancelPending();
    // A copy: marking an entity destroyed does not take it out of the group, but the destroyed-entity
    // listeners of other code may.
    std::vector<GameEntity*> entities;
    _gameEntities.GetEntities(entities);
    for (GameEntity* entity : entities) entity->isDestroyed(true);
}

GameEntity* AbstractDefaultLevelProvider::CreateGameEntity() {
    GameEntity* entity = _contexts.game->CreateEntity();
    // This flag is what the group walked by CleanUp matches on; an entity created without it is
    // not marked destroyed there.
    entity->isCleanUpWithLevel(true);
    return entity;
}

void AbstractDefaultLevelProvider::OnLevelStart(int /*level*/) {
    CancelPending();
    _contexts.game->ReplaceLevelStartTimestamp(TimeService::Instance().UtcNow());
}

void AbstractDefaultLevelProvider::OnLevelComplete(int /*level*/) {
    // Confetti and popup wait on separate delays, so their order depends on the configured values.
    PlayLevelCompleteParticles();
    OpenDefaultCompletePopup(&Assets::CatalogCollection()->QorLevel.QorLevelCompletePopupRef);
}

void AbstractDefaultLevelProvider::OnLevelFailed(int /*level*/) {
    OpenDefaultFailPopup(&Assets::CatalogCollection()->QorLevel.QorLevelFailPopupRef);
}

void AbstractDefaultLevelProvider::PlayLevelCompleteParticles() {
    // A second call replaces confetti that is still waiting, so it does not play twice.
    _delayedParticles.Kill();
    const float delay = _contexts.config->level()->WinParticlesDelay();
    Contexts* contexts = &_contexts;
    _delayedParticles = tween::Tweens::DelayedCall(delay, [contexts] {
        // The camera is looked up when the delay ends, not when it is scheduled. Without one the
        // parent stays null and the effect is requested without a parent.
        IView* parent = nullptr;
        if (contexts->game->hasCamera() && contexts->game->camera().Value != nullptr) {
            parent = contexts->game->camera().Value->gameObject().GetComponent<CameraView>();
        }
        GameContextEffectsExtension::CreateEffect(*contexts->game,
                                                  &Assets::CatalogCollection()->Level.LevelCompleteParticlesRef,
                                                  std::nullopt, std::nullopt, std::nullopt, std::nullopt, parent);
        contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Medium);
        AudioEntity* sound = GameAudioContextExtenstion::CreateGameAudio(
            *contexts->audio, contexts->config->level()->LevelCompleteConfettiSfx());
        sound->AddVolume(0.3f);
    });
}

void AbstractDefaultLevelProvider::ScheduleLevelEnd(float delay, bool complete, std::function<void()> openPopup) {
    // One level end at most is pending, and the later call wins: a fail scheduled before a
    // complete popup's delay has run out leaves only the fail popup, with its own sound and
    // haptic.
    _levelEndTween.Kill();
    Contexts* contexts = &_contexts;
    _levelEndTween = tween::Tweens::DelayedCall(delay, [contexts, complete, openPopup = std::move(openPopup)] {
        // Haptic, sound and popup share one delayed call, so cancelling it drops all three
        // together.
        AppEntity* haptic = contexts->app->CreateEntity();
        if (complete) {
            haptic->AddTapticNotificationFeedback(NotificationFeedback::Success);
        } else {
            haptic->AddTapticImpactFeedback(ImpactFeedback::Medium);
        }
        ILevelConfig* config = contexts->config->level();
        GameAudioContextExtenstion::CreateGameAudio(*contexts->audio,
                                                    complete ? config->LevelCompleteSfx() : config->LevelFailedSfx());
        openPopup();
    });
}

void AbstractDefaultLevelProvider::OpenDefaultCompletePopup(const std::string& assetName) {
    Contexts* contexts = &_contexts;
    // The delay is read at once, so the game context must already hold it here; the fail popups
    // take theirs from the level config.
    ScheduleLevelEnd(_contexts.game->levelCompletePopupDelay().Value, true, [contexts, assetName] {
        ViewGameContextExtension::CreateAsyncGamePopup(*contexts->game, assetName, nullptr, true, true);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultCompletePopup(engine::AssetReference* reference) {
    Contexts* contexts = &_contexts;
    // Only the pointer is kept until the delay ends, so the reference must live that long; the
    // overload with an asset name keeps its own copy of the string.
    ScheduleLevelEnd(_contexts.game->levelCompletePopupDelay().Value, true, [contexts, reference] {
        ViewGameContextExtension::CreateGamePopup(*contexts->game, reference, true);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultFailPopup(const std::string& assetName) {
    Contexts* contexts = &_contexts;
    // False selects the failure sound and the medium impact instead of the success notification.
    ScheduleLevelEnd(_contexts.config->level()->FailAnimationDuration(), false, [contexts, assetName] {
        ViewGameContextExtension::CreateAsyncGamePopup(*contexts->game, assetName, nullptr, true, true);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultFailPopup(engine::AssetReference* reference) {
    Contexts* contexts = &_contexts;
    ScheduleLevelEnd(_contexts.config->level()->FailAnimationDuration(), false, [contexts, reference] {
        ViewGameContextExtension::CreateGamePopup(*contexts->game, reference, true);
    });
}

}  // namespace corvane
