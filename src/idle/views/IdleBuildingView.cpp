/*
 * Shows a building in the world by picking a model for its level, tinting it, growing it in and
 * then keeping it in an endless squash. Level changes drive the model and its animations; level,
 * upgradable and coin changes all lead to UpdateHintVisible, which alone decides whether the hint
 * shows. The grow-in and the squash both write the model's local scale, so they have to run one
 * after the other. Tweens that touch the model hold it through an ObjectRef and check it at each
 * step, since the model can be replaced while they are alive.
 */
#include "idle/views/IdleBuildingView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/world/Renderer.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleBuildingAssetView.hpp"
#include "idle/views/IdleMissingAssets.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IIdleConfig.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/effects/GameContextEffectsExtension.hpp"

namespace corvane {

// Index 0 is kept for the empty lot, so the cycle runs over 1..maxVisuals and the list needs
// maxVisuals + 1 entries. With maxVisuals 3, level 3 gives ((3 - 1) % 3) + 1 = 3, level 4 gives 1
// and level 7 gives 1 again. A maxVisuals of 0 or less turns the cycling off, and a negative level
// becomes 0.
int32_t IdleBuildingView::VisualIndex(int32_t level, int32_t maxVisuals) {
    if (maxVisuals > 0 && level >= maxVisuals) level = ((level - 1) % maxVisuals) + 1;
    return std::max(level, 0);
}

void IdleBuildingView::Link(Contexts& contexts, GameEntity& entity) {
    IdleStructureView::Link(contexts, entity);
    entity.AddIdleStructureUpgradableListener(static_cast<IIdleStructureUpgradableListener*>(this));
    entity.AddIdleStructureUpgradableRemovedListener(static_cast<IIdleStructureUpgradableRemovedListener*>(this));
    _listening = true;
    // Hiding without a fade sets the alpha to 0 and _hintVisible to false, a known state from
    // which UpdateHintVisible can tell whether anything has to change.
    HideHint(0.0f);
    UpdateHintVisible();
    _coins.Subscribe([this] { UpdateHintVisible(); });
}

void IdleBuildingView::OnIdleStructureUpgradable(GameEntity&) { UpdateHintVisible(); }
void IdleBuildingView::OnIdleStructureUpgradableRemoved(GameEntity&) { UpdateHintVisible(); }

int32_t IdleBuildingView::Level() const {
    GameEntity* entity = LinkedEntity();
    return entity != nullptr && entity->hasIdleStructureLevel() ? entity->idleStructureLevel().Value : 0;
}

void IdleBuildingView::OnIdleStructureLevel(GameEntity& entity, int32_t level) {
    // Stopped before the base class handles the level, so that the old squash does not write
    // scales during the grow-in.
    _idleAnimation.Kill();
    IdleStructureView::OnIdleStructureLevel(entity, level);
    UpdateHintVisible();
    // While a grow-in is running, the squash waits for its end; otherwise there is nothing to wait
    // for and it starts right away.
    if (_spawnAnimation.IsActive())
        _spawnAnimation.OnComplete([this] { PlayIdleAnimation(); });
    else
        PlayIdleAnimation();
}

// The returned template is loaded through _buildingOperationHandle, which OnDestroy releases. Null
// means that config or catalog is not available or that the list of looks is empty; only the empty
// list is reported.
engine::GameObject* IdleBuildingView::GetPrefab(int32_t level) {
    const IIdleConfig* config = IdleService::Config();
    AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
    if (config == nullptr || catalogs == nullptr) return nullptr;
    const auto& refs = catalogs->Idle.BuildingRefs;
    const int32_t index = VisualIndex(level, config->MaxBuildingVisuals());
    if (refs.empty()) {
        IdleMissingAssets::Report("building look", "BuildingRefs");
        return nullptr;
    }
    if (static_cast<std::size_t>(index) >= refs.size()) {
        // A look past the list: the last one stands in.
        IdleMissingAssets::Report("building look", "BuildingRefs[" + std::to_string(index) + "]");
        return LoadTemplate(refs.back(), _buildingOperationHandle);
    }
    return LoadTemplate(refs[static_cast<std::size_t>(index)], _buildingOperationHandle);
}

void IdleBuildingView::OnSpawn(engine::GameObject& visuals) {
    // A model without this component keeps the colour and material it came with.
    auto* asset = visuals.GetComponent<IdleBuildingAssetView>();
    if (asset == nullptr) return;
    engine::Renderer* renderer = asset->RendererToColor.Get(visuals);
    GameEntity* entity = LinkedEntity();
    const IIdleConfig* config = IdleService::Config();
    if (renderer == nullptr || entity == nullptr || config == nullptr) return;
    const auto& colors = config->BuildingColors();
    engine::Color color(0, 0, 0, 0);
    if (!colors.empty()) {
        // Each island moves on by four colours, so areas 0 to 3 of one island get neighbouring
        // entries. Island 2, area 1 gives 1 + 2 * 4 = 9, which is entry 3 in a list of 6. Adding n
        // before the second modulo keeps a negative index in range.
        const int64_t index = entity->idleBuilding().AreaIndex + entity->idleBuilding().IslandIndex * 4LL;
        const int64_t n = static_cast<int64_t>(colors.size());
        color = colors[static_cast<std::size_t>(((index % n) + n) % n)];
    }
    // The colour goes through a property block because the material set below is shared: writing
    // to the material itself would tint every building that uses it.
    _mpb.SetColor("_Color", color);
    const auto& materials = config->BuildingMaterials();
    if (!materials.empty()) {
        // Levels 0 and 1 both take the first material, and levels past the list keep the last:
        // with 3 materials, level 7 takes index 2.
        const int64_t at =
            std::clamp<int64_t>(static_cast<int64_t>(Level()) - 1, 0, static_cast<int64_t>(materials.size()) - 1);
        renderer->SetSharedMaterial(materials[static_cast<std::size_t>(at)]);
    } else {
        renderer->SetSharedMaterial(nullptr);
    }
    renderer->SetPropertyBlock(_mpb);
}

void IdleBuildingView::AppendSpawnAnimation(tween::Sequence& sequence, engine::GameObject& visuals) {
    Contexts* contexts = _contexts;
    // The position is taken now and the model is held by reference, so the steps below, which run
    // later, need neither this view nor a model that still exists.
    engine::ObjectRef<engine::GameObject> model(&visuals);
    const engine::Vector3 at = transform().position();
    // The model is shrunk to nothing when the sequence reaches this step, not when it is built, so
    // it keeps its size through any steps queued before.
    sequence.AppendCallback([contexts, model, at] {
        AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
        if (catalogs != nullptr && catalogs->Idle.IdleUpgradeBuildingConfettiRef.RuntimeKeyIsValid())
            GameContextEffectsExtension::CreateEffect(*contexts->game, &catalogs->Idle.IdleUpgradeBuildingConfettiRef,
                                                      at);
        if (engine::GameObject* m = model.get()) m->transform().SetLocalScale(engine::Vector3::zero());
    });
    sequence.Append(GrowIn([model](float s) {
        if (engine::GameObject* m = model.get()) m->transform().SetLocalScale(engine::Vector3::one() * s);
    }));
}

void IdleBuildingView::PlayIdleAnimation() {
    _idleAnimation.Kill();
    const IIdleConfig* config = IdleService::Config();
    if (config == nullptr || Visuals() == nullptr) return;
    engine::ObjectRef<engine::GameObject> model(Visuals());
    // Buildings side by side breathe out of step: the back-and-forth starts a random part of a second in
    // (folded into the step, so the start delay still runs first).
    const float duration = std::max(config->BuildingAnimationDuration(), 0.0001f);
    // Turns up to 0.999 seconds into units of the 0..1 step: 0.5 s at a duration of 2 s gives
    // 0.25. The lower bound on duration keeps this division away from zero.
    const float phase = engine::Random::Range(0.0f, 0.999f) / duration;
    _idleAnimation = tween::Tweens::Virtual(0.0f, 1.0f, duration, [model, phase](float step) {
        // Folds the shifted step back into 0..1, the stretch on which the curves are read: step
        // 0.9 with phase 0.25 is 1.15 and becomes 0.85. Without the fold it would run past the end
        // of the curves.
        float t = std::fmod(step + phase, 2.0f);
        if (t > 1.0f) t = 2.0f - t;
        engine::GameObject* m = model.get();
        const IIdleConfig* c = IdleService::Config();
        if (m == nullptr || c == nullptr) return;
        // Height and width are blended separately, each between its own start and end scale. The
        // config is read at each step, so a changed value takes effect without restarting the
        // tween.
        const float y = c->BuildingAnimationYStartScale() +
                        (c->BuildingAnimationYEndScale() - c->BuildingAnimationYStartScale()) *
                            std::clamp(c->BuildingAnimationYScaleCurve().Evaluate(t), 0.0f, 1.0f);
        const float xz = c->BuildingAnimationXZStartScale() +
                         (c->BuildingAnimationXZEndScale() - c->BuildingAnimationXZStartScale()) *
                             std::clamp(c->BuildingAnimationXZScaleCurve().Evaluate(t), 0.0f, 1.0f);
        m->transform().SetLocalScale({xz, y, xz});
    });
    // Easing is linear because the config's curves already shape the motion; a second ease would
    // distort them.
    _idleAnimation.SetEase(tween::Ease::Linear)
        .SetDelay(config->IdleBuildingSpawnScaleDuration())
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetLink(this);
}

void IdleBuildingView::UpdateHintVisible() {
    GameEntity* entity = LinkedEntity();
    const bool show = entity != nullptr && IdleService::IsIdleStructureAffordable(*entity) && Level() == 0 &&
                      entity->isIdleStructureUpgradable() && entity->isIdleStructureUnlockable();
    // Coin changes can call this often. Without this test each call would restart the fade and the
    // pulse.
    if (show == _hintVisible) return;
    if (show)
        ShowHint();
    else
        HideHint(HintFadeSeconds);
}

// _hintVisible is set even when there is no hint widget, so the state still follows the conditions
// and later calls return early.
void IdleBuildingView::ShowHint() {
    _hintVisible = true;
    _hintFadeTween.Kill();
    engine::CanvasGroup* hint = _hintView.Get(gameObject());
    _hintTween.Kill();
    if (hint == nullptr) return;
    _hintFadeTween = tween::DOFade(*hint, 1.0f, HintFadeSeconds).SetLink(this);
    engine::Transform& t = hint->transform();
    // A pulse killed by HideHint can leave the hint at any scale between 0.7 and 1, so it is put
    // back to full size first. One loop then goes 1 to 0.7 to 1 in two seconds.
    t.SetLocalScale(engine::Vector3::one());
    _hintTween = tween::Tweens::NewSequence();
    _hintTween.Append(tween::DOScale(t, HintPulseScale, HintPulseSeconds).SetEase(tween::Ease::InOutQuad))
        .Append(tween::DOScale(t, 1.0f, HintPulseSeconds).SetEase(tween::Ease::InOutQuad))
        .SetLoops(-1)
        .SetLink(this);
}

// A duration of 0 sets the alpha at once, otherwise it fades from its present value. The old fade
// is killed first, or it could bring the hint back.
void IdleBuildingView::HideHint(float duration) {
    _hintVisible = false;
    _hintFadeTween.Kill();
    if (engine::CanvasGroup* hint = _hintView.Get(gameObject())) {
        if (duration <= 0.0f)
            hint->SetAlpha(0.0f);
        else
            _hintFadeTween = tween::DOFade(*hint, 0.0f, duration).SetLink(this);
    }
    _hintTween.Kill();
}

void IdleBuildingView::OnDestroy() {
    if (_listening) {
        _listening = false;
        // The listeners are taken off while the entity can still be asked for, ahead of the base
        // class's teardown. The has-checks cover an entity that has already lost the listener
        // component.
        if (GameEntity* entity = LinkedEntity()) {
            if (entity->hasIdleStructureUpgradableListener())
                entity->RemoveIdleStructureUpgradableListener(static_cast<IIdleStructureUpgradableListener*>(this),
                                                              true);
            if (entity->hasIdleStructureUpgradableRemovedListener())
                entity->RemoveIdleStructureUpgradableRemovedListener(
                    static_cast<IIdleStructureUpgradableRemovedListener*>(this), true);
        }
    }
    _hintTween.Kill();
    _idleAnimation.Kill();
    _hintFadeTween.Kill();
    _coins.Reset();
    // The handle is valid only if GetPrefab has loaded a look; a building destroyed before that
    // has nothing to release.
    if (_buildingOperationHandle.IsValid()) _buildingOperationHandle.Release();
    IdleStructureView::OnDestroy();
}

}  // namespace corvane
