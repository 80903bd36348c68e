/*
 * Builds the confetti effect in code and registers it, with the ring effect, by name. The
 * level-complete builder chooses placement, duration and shape, and AddConfetti joins that shape
 * to the shared motion and colours.
 */
#include "ui/effects/EffectPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "ui/effects/EffectView.hpp"
#include "ui/effects/RingEffect.hpp"

namespace corvane {

void EffectPrefabs::BuildLevelCompleteParticles(engine::GameObject& root) {
    // Low in the middle of the view, eight units in front of the camera, thrown up to fall across the screen.
    root.transform().SetLocalPosition({0.0f, -3.5f, 8.0f});
    auto& effect = root.AddComponent<EffectView>();
    // Outlasts the longest particle lifetime, 3.4 seconds, by 0.2 seconds, so the entity does not
    // end while pieces of its opening burst are alive.
    effect._duration = 3.6f;
    AddConfetti(root, ConfettiShape{120, 160, {2.2f, 0.2f, 0.2f}, {0.0f, 1.0f, 0.0f}, 22.0f, 0.07f, 0.14f});
}

engine::ParticleSystem& EffectPrefabs::AddConfetti(engine::GameObject& object, const ConfettiShape& shape) {
    auto& confetti = object.AddComponent<engine::ParticleSystem>();
    confetti.BurstCount = shape.BurstCount;
    confetti.MaxParticles = shape.MaxParticles;
    confetti.SpawnExtents = shape.SpawnExtents;
    confetti.Direction = shape.Direction;
    confetti.SpreadAngle = shape.SpreadAngle;
    confetti.StartSpeedMin = 6.5f;
    confetti.StartSpeedMax = 10.0f;
    confetti.StartLifetimeMin = 2.4f;
    // Raising this above the 3.6 seconds of the level-complete effect would let that effect end
    // with pieces still alive.
    confetti.StartLifetimeMax = 3.4f;
    confetti.StartSizeMin = shape.StartSizeMin;
    confetti.StartSizeMax = shape.StartSizeMax;
    confetti.AngularSpeedMax = 400.0f;
    // Leaving drag aside, a piece thrown straight up at 10 units per second peaks after about 1.7
    // seconds, some 8.3 units up; at 6.5 it peaks after about 1.1 seconds, 3.5 units up.
    confetti.Gravity = {0.0f, -6.0f, 0.0f};
    confetti.Drag = 0.35f;
    confetti.FadeOutFraction = 0.25f;
    confetti.Colors = {engine::Color(0.96f, 0.26f, 0.21f), engine::Color(1.0f, 0.76f, 0.03f),
                       engine::Color(0.30f, 0.69f, 0.31f), engine::Color(0.13f, 0.59f, 0.95f),
                       engine::Color(0.61f, 0.15f, 0.69f), engine::Color(1.0f, 0.92f, 0.93f)};
    return confetti;
}

// Each name is tested on its own, so a second call changes nothing.
void EffectPrefabs::RegisterPrefabs() {
    if (!engine::Addressables::HasPrefab(LevelCompleteParticles))
        engine::Addressables::RegisterPrefab(LevelCompleteParticles, BuildLevelCompleteParticles);
    if (!engine::Addressables::HasPrefab(RingEffect::PrefabName))
        engine::Addressables::RegisterPrefab(RingEffect::PrefabName, RingEffect::BuildPrefab);
}

}  // namespace corvane
