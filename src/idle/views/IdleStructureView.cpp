/*
 * Keeps one structure's world model in step with its level. Link subscribes to the entity and
 * replays its current values, so the first model appears at once. A later level change that yields
 * a template builds a tween sequence that hides the new instance, moves the camera, swaps the
 * models, runs the subclass's grow-in and restores the selected area. The sequence talks to the
 * rest of the game through components of the shared contexts: the selected area and the camera
 * target. One sequence runs at a time, and a new level or the view's destruction kills it.
 */
#include "idle/views/IdleStructureView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleMissingAssets.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/ImpactFeedback.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IIdleConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"

namespace corvane {

void IdleStructureView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    _linked = true;
    // The systems draw the camera line through the structures where they stand.
    entity.ReplacePosition3(transform().position());
    // Subscribing alone reports nothing about values already set, so the handlers are called by
    // hand below. The config goes first, so that a subclass that keeps it has it by the time the
    // level handler asks GetPrefab for a model.
    entity.AddIdleStructureLevelListener(static_cast<IIdleStructureLevelListener*>(this));
    entity.AddIdleStructureMaxLevelListener(static_cast<IIdleStructureMaxLevelListener*>(this));
    entity.AddIdleStructureConfigListener(static_cast<IIdleStructureConfigListener*>(this));
    if (entity.hasIdleStructureConfig()) OnIdleStructureConfig(entity, entity.idleStructureConfig().Value);
    if (entity.hasIdleStructureLevel()) OnIdleStructureLevel(entity, entity.idleStructureLevel().Value);
    if (entity.hasIdleStructureMaxLevel()) OnIdleStructureMaxLevel(entity, entity.idleStructureMaxLevel().Value);
}

void IdleStructureView::OnIdleStructureLevel(GameEntity&, int32_t level) {
    // Killing comes first: the OnKill callback of an interrupted show drops the model it was
    // replacing and clears its camera target before this call sets up its own. `_visuals` then
    // names the model that the interrupted show was bringing in, which becomes `previous` here.
    _spawnAnimation.Kill();
    engine::ObjectRef<engine::GameObject> previous = _visuals;
    if (!_playAnimation && previous.get() != nullptr) {
        engine::Object::Destroy(previous.get());
        previous = nullptr;
        _visuals = nullptr;
    }
    // Without a template no show runs, and the model shown so far stays in place.
    if (engine::GameObject* prefab = GetPrefab(level)) {
        engine::GameObject* visuals = engine::GameObject::Instantiate(*prefab, &transform());
        _visuals = visuals;
        OnSpawn(*visuals);
        if (_playAnimation) {
            GameContext& game = *_contexts->game;
            // The selection is copied before it is removed, because the last step of the show
            // needs it to reopen the sheet. It stays empty when no area was selected, and then no
            // sheet is opened at the end.
            std::optional<std::pair<int32_t, int32_t>> selected;
            if (game.hasIdleAreaSelected()) {
                selected = std::pair{game.idleAreaSelected().IslandIndex, game.idleAreaSelected().AreaIndex};
                game.RemoveIdleAreaSelected();
            }
            // The new model waits hidden while the old one stays visible through the camera
            // flight.
            visuals->SetActive(false);
            Contexts* contexts = _contexts;
            // The callbacks hold object references and copied values rather than `this`, and test
            // each reference before use, since either model may be destroyed before its step
            // comes.
            engine::ObjectRef<engine::GameObject> shown(visuals);
            const engine::Vector3 at = transform().position();
            _spawnAnimation = tween::Tweens::NewSequence();
            _spawnAnimation
                .AppendCallback([contexts, at] {
                    const IIdleConfig* config = IdleService::Config();
                    contexts->game->ReplaceIdleCameraTargetPosition(
                        at, config != nullptr ? config->StructureZoomOnLevelUp() : 1.0f, true);
                })
                .AppendInterval(ShowPauseSeconds)
                .AppendCallback([contexts, previous, shown] {
                    // Both halves of the swap share one callback, so the old model goes and the
                    // new one appears in the same step.
                    if (engine::GameObject* old = previous.get()) engine::Object::Destroy(old);
                    if (engine::GameObject* fresh = shown.get()) fresh->SetActive(true);
                    const IIdleConfig* config = IdleService::Config();
                    if (config != nullptr && config->SfxBuildStructure() != nullptr)
                        GameAudioContextExtenstion::CreateGameAudio(*contexts->audio, config->SfxBuildStructure());
                    contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Medium);
                });
            // The subclass's steps land after the swap, so they animate a model that is already
            // active.
            AppendSpawnAnimation(_spawnAnimation, *visuals);
            _spawnAnimation.AppendCallback([contexts, selected] {
                GameContext& g = *contexts->game;
                if (g.hasIdleCameraTargetPosition()) g.RemoveIdleCameraTargetPosition();
                if (!selected) return;
                // The player may have picked another area while the show ran: the sheet reopens on that one.
                if (g.hasIdleAreaSelected())
                    g.ReplaceIdleAreaSelected(g.idleAreaSelected().IslandIndex, g.idleAreaSelected().AreaIndex);
                else
                    g.ReplaceIdleAreaSelected(selected->first, selected->second);
            });
            // Cleans up after a show cut short at any point. Once the swap has run, `previous`
            // gives null and only the camera target is left to clear.
            _spawnAnimation.OnKill([contexts, previous] {
                if (engine::GameObject* old = previous.get()) engine::Object::Destroy(old);
                if (contexts->game->hasIdleCameraTargetPosition()) contexts->game->RemoveIdleCameraTargetPosition();
            });
            _spawnAnimation.SetLink(this);
        }
    }
    // Set even when no model was found: a structure linked at level 0 shows nothing, and its
    // change to level 1 then plays the full show.
    _playAnimation = true;
}

void IdleStructureView::OnDestroy() {
    if (_linked) RemoveListeners();
    _spawnAnimation.Kill();
    StavoView::OnDestroy();
}

// The entity is fetched before Unlink because the removals below still need it. Each removal is
// guarded, as the entity may no longer carry that listener component.
void IdleStructureView::RemoveListeners() {
    _linked = false;
    GameEntity* entity = LinkedEntity();
    Unlink();
    if (entity == nullptr) return;
    if (entity->hasIdleStructureLevelListener())
        entity->RemoveIdleStructureLevelListener(static_cast<IIdleStructureLevelListener*>(this), true);
    if (entity->hasIdleStructureMaxLevelListener())
        entity->RemoveIdleStructureMaxLevelListener(static_cast<IIdleStructureMaxLevelListener*>(this), true);
    if (entity->hasIdleStructureConfigListener())
        entity->RemoveIdleStructureConfigListener(static_cast<IIdleStructureConfigListener*>(this), true);
}

// The handle belongs to the caller, who must keep one per template in use: loading again through
// the same handle releases the earlier load.
engine::GameObject* IdleStructureView::LoadTemplate(const engine::AssetReference& reference,
                                                    engine::AsyncOperationHandle<engine::GameObject*>& handle) {
    if (handle.IsValid()) handle.Release();
    engine::GameObject* prefab = Assets::LoadAssetReference<engine::GameObject>(reference, handle);
    if (prefab == nullptr) IdleMissingAssets::Report("model", reference.RuntimeKey());
    return prefab;
}

engine::GameObject* IdleStructureView::LoadLevelModel(const std::vector<engine::AssetReference>* refs, int32_t level,
                                                      engine::AsyncOperationHandle<engine::GameObject*>& handle) {
    if (level <= 0) return nullptr;
    // Levels count from 1 and the list from 0: with three references, level 3 takes index 2 and
    // level 4 is reported as missing. Level 0 or below returned earlier without a report, since it
    // has no model.
    if (refs == nullptr || static_cast<std::size_t>(level) > refs->size()) {
        IdleMissingAssets::Report("model for level", std::to_string(level));
        return nullptr;
    }
    const engine::AssetReference& reference = (*refs)[static_cast<std::size_t>(level - 1)];
    // An unset reference gives no model and no report, and leaves the handle's earlier load
    // untouched.
    if (!reference.RuntimeKeyIsValid()) return nullptr;
    return LoadTemplate(reference, handle);
}

// The tween runs t evenly from 0 to 1 and the curve shapes it. The config is asked for again at
// each step; without one the growth is linear over 0.4 s.
tween::Tween IdleStructureView::GrowIn(std::function<void(float)> scale) {
    const IIdleConfig* config = IdleService::Config();
    const float duration = config != nullptr ? config->IdleBuildingSpawnScaleDuration() : 0.4f;
    return tween::Tweens::Virtual(0.0f, 1.0f, duration, [scale = std::move(scale)](float t) {
        const IIdleConfig* c = IdleService::Config();
        scale(c != nullptr ? c->IdleBuildingSpawnScaleCurve().Evaluate(t) : t);
    });
}

void IdleStructureView::AppendChildrenGrowIn(tween::Sequence& sequence, engine::GameObject& visuals) {
    engine::ObjectRef<engine::GameObject> model(&visuals);
    // Sets a uniform local scale that replaces the child's own: at s = 0.5 each direct child gets
    // (0.5, 0.5, 0.5). The model is held by reference because it may be destroyed while the
    // sequence still runs.
    auto each = [model](float s) {
        engine::GameObject* m = model.get();
        if (m == nullptr) return;
        for (engine::Transform* child : m->transform().children()) child->SetLocalScale(engine::Vector3::one() * s);
    };
    // Shrinks the children as a step of the sequence, so they start from nothing when the
    // grow-in's turn comes.
    sequence.AppendCallback([each] { each(0.0f); });
    sequence.Append(GrowIn(each));
}

}  // namespace corvane
