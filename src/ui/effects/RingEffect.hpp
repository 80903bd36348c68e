#pragma once

#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/effects/EffectView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace corvane {

// Two rings that grow and flash (the second after a delay) around a puff of particles, tinted by the entity's
// EffectColor or white.
class RingEffect : public engine::Cloneable<RingEffect, EffectView> {
public:
    static constexpr const char* PrefabName = "RingEffect";
    // Alpha the rings start at; the share of a ring's time spent brightening to full; particles per play.
    static constexpr float StartAlpha = 0.3f;
    static constexpr float BrightenShare = 0.25f;
    static constexpr int ParticleCount = 30;

    WidgetRef<engine::SpriteRenderer> Ring1Sprite;
    engine::Vector3 Ring1StartScale{0.2f, 0.2f, 1};
    engine::Vector3 Ring1EndScale{1.5f, 1.5f, 1};
    float Ring1ScaleDuration = 0.5f;
    WidgetRef<engine::SpriteRenderer> Ring2Sprite;
    engine::Vector3 Ring2StartScale{0.2f, 0.2f, 1};
    engine::Vector3 Ring2EndScale{2.0f, 2.0f, 1};
    float Ring2ScaleDuration = 0.6f;
    float Ring2Delay = 0.1f;
    WidgetRef<engine::ParticleSystem> ParticleSystem;

    RingEffect() = default;
    RingEffect(const RingEffect& other);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Play(engine::Color color);

    // The asset: the effect with two ring sprites and a particle emitter under it.
    static void BuildPrefab(engine::GameObject& root);

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void KillAnimations();
    void PlayRing(engine::SpriteRenderer* ring, engine::Vector3 start, engine::Vector3 end, float duration, float delay,
                  engine::Color color, tween::Tween& scale, tween::Sequence& fade);

    tween::Tween _scale1;
    tween::Tween _scale2;
    tween::Sequence _fade1;
    tween::Sequence _fade2;
};

}  // namespace corvane
