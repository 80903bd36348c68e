/*
 * Plays an island's opening on its unlock sign and then hides the sign. Linking picks the case: a
 * locked island waits for the listener, an unlocked one already seen hides the sign at once, and
 * one not yet seen plays the animation. The sequence moves the camera, scales the sign, throws
 * confetti, marks the unlock as seen and releases the camera. Ending it early also releases the
 * camera but leaves the island unseen.
 */
#include "idle/views/IdleIslandUnlockView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "idle/IdleService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/ImpactFeedback.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IIdleConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"
#include "ui/effects/GameContextEffectsExtension.hpp"

namespace corvane {

void IdleIslandUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    _linked = true;
    // Added before the early return, since a locked island is the one that still needs the
    // notification.
    entity.AddIdleIslandUnlockedListener(static_cast<IIdleIslandUnlockedListener*>(this));
    if (!entity.isIdleIslandUnlocked()) return;
    if (entity.isIdleIslandUnlockSeen())
        gameObject().SetActive(false);
    else
        UnlockAnimation();
}

void IdleIslandUnlockView::OnIdleIslandUnlocked(GameEntity&) { UnlockAnimation(); }

void IdleIslandUnlockView::UnlockAnimation() {
    // A finished run leaves the sign inactive and at the curves' last scale, so both are reset
    // before playing again.
    gameObject().SetActive(true);
    transform().SetLocalScale(engine::Vector3::one());
    // The old sequence ends before the new one is built, because its kill callback removes the
    // camera target, which would otherwise take away the new one's.
    _unlockAnimation.Kill();
    Contexts* contexts = _contexts;
    // The callbacks run later, so they hold the sign and the island through handles and check them
    // on use. The contexts are a plain pointer and must outlive the sequence.
    engine::ObjectRef<engine::GameObject> sign(&gameObject());
    ecs::EntityHandle<GameEntity> island(LinkedEntity());
    const engine::Vector3 at = transform().position();
    const IIdleConfig* config = IdleService::Config();
    const float duration = config != nullptr ? config->IslandUnlockAnimationDuration() : 1.0f;
    // A missing clip is skipped without stopping the sequence.
    auto sound = [contexts](engine::AudioClip* clip) {
        if (clip != nullptr) GameAudioContextExtenstion::CreateGameAudio(*contexts->audio, clip);
    };
    _unlockAnimation = tween::Tweens::NewSequence();
    _unlockAnimation
        .AppendCallback([contexts, at] {
            // Each step fetches the configuration again rather than keeping the pointer, and falls
            // back or skips when there is none.
            const IIdleConfig* c = IdleService::Config();
            contexts->game->ReplaceIdleCameraTargetPosition(at, c != nullptr ? c->StructureZoomOnLevelUp() : 1.0f,
                                                            true);
        })
        .AppendInterval(ShowPauseSeconds)
        .AppendCallback([contexts, sound] {
            if (const IIdleConfig* c = IdleService::Config()) sound(c->SfxLevelUp());
            contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Light);
        })
        .Append(tween::Tweens::Virtual(0.0f, 1.0f, duration,
                                       [sign](float t) {
                                           engine::GameObject* s = sign.get();
                                           const IIdleConfig* c = IdleService::Config();
                                           if (s == nullptr || c == nullptr) return;
                                           // The tween itself runs linearly, so the two curves
                                           // alone shape the motion. One curve drives both x and
                                           // z, which keeps the sign's footprint in proportion.
                                           const float xz = c->IslandUnlockAnimationXZScaleCurve().Evaluate(t);
                                           const float y = c->IslandUnlockAnimationYScaleCurve().Evaluate(t);
                                           s->transform().SetLocalScale({xz, y, xz});
                                       })
                    .SetEase(tween::Ease::Linear))
        .AppendCallback([contexts, at, sound] {
            AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
            if (catalogs != nullptr && catalogs->Idle.IdleUpgradeBuildingConfettiRef.RuntimeKeyIsValid())
                GameContextEffectsExtension::CreateEffect(*contexts->game,
                                                          &catalogs->Idle.IdleUpgradeBuildingConfettiRef, at);
            if (const IIdleConfig* c = IdleService::Config()) sound(c->SfxBuildStructure());
            contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Medium);
        })
        .AppendCallback([contexts, sign, island] {
            if (engine::GameObject* s = sign.get()) s->SetActive(false);
            // Set only in the last step: if the view goes before this, the next link to the island
            // plays the animation again.
            if (GameEntity* e = island.Get()) e->isIdleIslandUnlockSeen(true);
            if (contexts->game->hasIdleCameraTargetPosition()) contexts->game->RemoveIdleCameraTargetPosition();
        })
        .OnKill([contexts] {
            // Covers a sequence stopped halfway, which would otherwise leave the camera target in
            // place. The check lets this follow the normal last step without removing the target
            // twice.
            if (contexts->game->hasIdleCameraTargetPosition()) contexts->game->RemoveIdleCameraTargetPosition();
        })
        .SetLink(this);
}

void IdleIslandUnlockView::OnDestroy() {
    _unlockAnimation.Kill();
    if (_linked) {
        _linked = false;
        // The entity is fetched before Unlink, as it is still needed to remove the listener
        // afterwards.
        GameEntity* island = LinkedEntity();
        Unlink();
        if (island != nullptr && island->hasIdleIslandUnlockedListener())
            island->RemoveIdleIslandUnlockedListener(static_cast<IIdleIslandUnlockedListener*>(this), true);
    }
    StavoView::OnDestroy();
}

}  // namespace corvane
