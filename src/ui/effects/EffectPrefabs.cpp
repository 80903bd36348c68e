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
    effect._duration = 3.6f;
    auto& confetti = root.AddComponent<engine::ParticleSystem>();
    confetti.BurstCount = 120;
    confetti.MaxParticles = 160;
    confetti.SpawnExtents = {2.2f, 0.2f, 0.5f};
    confetti.Direction = {0.0f, 1.0f, 0.0f};
    confetti.SpreadAngle = 22.0f;
    confetti.StartSpeedMin = 6.5f;
    confetti.StartSpeedMax = 10.0f;
    confetti.StartLifetimeMin = 2.4f;
    confetti.StartLifetimeMax = 3.4f;
    confetti.StartSizeMin = 0.12f;
    confetti.StartSizeMax = 0.22f;
    confetti.AngularSpeedMax = 400.0f;
    confetti.Gravity = {0.0f, -6.0f, 0.0f};
    confetti.Drag = 0.35f;
    confetti.FadeOutFraction = 0.25f;
    confetti.Colors = {engine::Color(0.96f, 0.26f, 0.21f), engine::Color(1.0f, 0.76f, 0.03f),
                       engine::Color(0.30f, 0.69f, 0.31f), engine::Color(0.13f, 0.59f, 0.95f),
                       engine::Color(0.61f, 0.15f, 0.69f), engine::Color(1.0f, 0.92f, 0.93f)};
}

void EffectPrefabs::RegisterPrefabs() {
    if (!engine::Addressables::HasPrefab(LevelCompleteParticles))
        engine::Addressables::RegisterPrefab(LevelCompleteParticles, BuildLevelCompleteParticles);
    if (!engine::Addressables::HasPrefab(RingEffect::PrefabName))
        engine::Addressables::RegisterPrefab(RingEffect::PrefabName, RingEffect::BuildPrefab);
}

}  // namespace corvane
