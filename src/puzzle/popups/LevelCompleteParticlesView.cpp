/*
 * Builds the confetti effect and fits it to the game camera. BuildPrefab creates the emitters and
 * stores their transforms in the view; Link later moves and scales those transforms if the camera
 * is orthographic. The fit happens at link time only, so a later change of camera size is not
 * followed.
 */
#include "puzzle/popups/LevelCompleteParticlesView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "ui/effects/EffectPrefabs.hpp"

namespace corvane {

void LevelCompleteParticlesView::Link(Contexts& contexts, GameEntity& entity) {
    EffectView::Link(contexts, entity);
    GameContext& game = *contexts.game;
    engine::Camera* camera = game.hasCamera() ? game.camera().Value : nullptr;
    // A missing camera counts as not orthographic, which matters because SetConfettiView reads the
    // camera again without a check of its own.
    SetConfettiView(camera != nullptr && camera->orthographic);
}

void LevelCompleteParticlesView::SetConfettiView(bool orthographic) {
    if (!orthographic) return;
    const float size = contexts()->game->camera().Value->orthographicSize;
    // With an orthographic size of 5 the left emitter goes to (-2.5, -5, 2) and the right one to
    // (2.5, -5, 2), both at scale 2.5. The sideways offset follows the size alone, not the
    // screen's aspect ratio.
    const float half = size * 0.5f;
    if (engine::Transform* left = ConfettiLeft.Get(gameObject())) {
        left->SetLocalPosition({-half, -size, 2});
        left->SetLocalScale({half, half, half});
    }
    if (engine::Transform* right = ConfettiRight.Get(gameObject())) {
        right->SetLocalPosition({half, -size, 2});
        right->SetLocalScale({half, half, half});
    }
}

namespace {

// One emitter: a burst thrown up and inwards from a bottom corner, falling across the view.
void Emitter(engine::GameObject& root, const char* name, float x, float inwards) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&root.transform(), false);
    object->transform().SetLocalPosition({x, -3.5f, 0.0f});
    // The sign of `inwards` picks the side: 1 leans the throw 0.35 to the right, -1 leans it 0.35
    // to the left.
    EffectPrefabs::AddConfetti(
        *object,
        EffectPrefabs::ConfettiShape{70, 90, {0.3f, 0.2f, 0.3f}, {inwards * 0.35f, 1.0f, 0.0f}, 20.0f, 0.12f, 0.22f});
}

}  // namespace

void LevelCompleteParticlesView::BuildPrefab(engine::GameObject& root) {
    // In front of the camera, in the lower middle of its view.
    root.transform().SetLocalPosition({0.0f, 0.0f, 8.0f});
    auto& view = root.AddComponent<LevelCompleteParticlesView>();
    view._duration = 3.6f;
    Emitter(root, "ConfettiLeft", -2.2f, 1.0f);
    Emitter(root, "ConfettiRight", 2.2f, -1.0f);
    // The names must match those given to Emitter above, because the result of Find is used
    // directly.
    view.ConfettiLeft = &root.transform().Find("ConfettiLeft")->gameObject().transform();
    view.ConfettiRight = &root.transform().Find("ConfettiRight")->gameObject().transform();
}

}  // namespace corvane
