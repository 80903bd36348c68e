/*
 * Plays two growing, flashing rings and a puff of particles each time the effect is linked to an
 * entity. OnCreated hides the rings, Link picks the colour and calls Play, and Play stops what is
 * left of an earlier run before it starts both rings and emits the particles. These steps share
 * the four tween handles, which OnDestroy kills as well. BuildPrefab assembles the object tree
 * that the widget references point to.
 */
#include "ui/effects/RingEffect.hpp"

#include <cmath>
#include <memory>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/Texture2D.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

namespace {

// A soft white ring, shared by every ring sprite.
std::shared_ptr<engine::Sprite> RingSprite() {
    // The function-local static is initialised on the first call only, so later calls reuse the
    // same texture.
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        constexpr int size = 64;
        auto texture = std::make_shared<engine::Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Maps pixel centres to the range -1 to 1: x = 0 gives 0.5 / 64 * 2 - 1, about
                // -0.98, and x = 63 about 0.98.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                const float distance = std::sqrt(dx * dx + dy * dy);
                // Opacity peaks at distance 0.85 and falls linearly to zero at 0.73 and 0.97. At
                // 0.79 it is 1 - 0.06 / 0.12 = 0.5; the max cuts off the negative values in the
                // middle and the corners.
                const float alpha = std::max(0.0f, 1.0f - std::abs(distance - 0.85f) / 0.12f);
                texture->SetPixel(x, y, engine::Color(1, 1, 1, alpha));
            }
        texture->Apply();
        texture->SetName("Ring");
        return engine::Sprite::Create(texture, engine::Rect(0, 0, size, size), {0.5f, 0.5f}, size);
    }();
    return sprite;
}

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

// The tween handles are left out, so a clone starts with fresh ones instead of those of its
// source.
RingEffect::RingEffect(const RingEffect& other)
    : Cloneable(other),
      Ring1Sprite(other.Ring1Sprite),
      Ring1StartScale(other.Ring1StartScale),
      Ring1EndScale(other.Ring1EndScale),
      Ring1ScaleDuration(other.Ring1ScaleDuration),
      Ring2Sprite(other.Ring2Sprite),
      Ring2StartScale(other.Ring2StartScale),
      Ring2EndScale(other.Ring2EndScale),
      Ring2ScaleDuration(other.Ring2ScaleDuration),
      Ring2Delay(other.Ring2Delay),
      ParticleSystem(other.ParticleSystem) {}

// Alpha zero keeps the rings invisible until Play gives them a colour.
void RingEffect::OnCreated() {
    EffectView::OnCreated();
    for (engine::SpriteRenderer* ring : {Ring1Sprite.Get(gameObject()), Ring2Sprite.Get(gameObject())})
        if (ring != nullptr) ring->color.a = 0.0f;
}

void RingEffect::Link(Contexts& contexts, GameEntity& entity) {
    EffectView::Link(contexts, entity);
    Play(entity.hasEffectColor() ? entity.effectColor().Value : engine::Color(1, 1, 1, 1));
}

void RingEffect::Play(engine::Color color) {
    // The handles are about to be overwritten, and tweens of an earlier play would otherwise go on
    // driving the same rings.
    KillAnimations();
    PlayRing(Ring1Sprite.Get(gameObject()), Ring1StartScale, Ring1EndScale, Ring1ScaleDuration, 0.0f, color, _scale1,
             _fade1);
    PlayRing(Ring2Sprite.Get(gameObject()), Ring2StartScale, Ring2EndScale, Ring2ScaleDuration, Ring2Delay, color,
             _scale2, _fade2);
    if (engine::ParticleSystem* particles = ParticleSystem.Get(gameObject())) particles->Emit(ParticleCount);
}

void RingEffect::PlayRing(engine::SpriteRenderer* ring, engine::Vector3 start, engine::Vector3 end, float duration,
                          float delay, engine::Color color, tween::Tween& scale, tween::Sequence& fade) {
    if (ring == nullptr) return;
    engine::Transform& t = ring->transform();
    // Scale and colour are set at once, not after the delay, so by default the second ring stands
    // still at alpha 0.3 for 0.1 s. The alpha of the tint itself is replaced.
    t.SetLocalScale(start);
    ring->color = WithAlpha(color, StartAlpha);
    scale = tween::DOScale(t, end, duration).SetDelay(delay).SetLink(this);
    auto get = [ring] { return ring->color; };
    auto set = [ring](engine::Color c) { ring->color = c; };
    // By default ring 1 brightens for 0.125 s and fades for 0.375 s. Ring 2 takes 0.15 s and 0.45
    // s after its delay and ends at 0.7 s, within the duration of 1 that BuildPrefab sets.
    fade = tween::Tweens::NewSequence();
    fade.Append(tween::Tweens::ToAlpha(get, set, 1.0f, BrightenShare * duration));
    fade.Append(tween::Tweens::ToAlpha(get, set, 0.0f, (1.0f - BrightenShare) * duration));
    fade.SetDelay(delay).SetLink(this);
}

// The first Play gets here before any handle has been assigned, so Kill has to accept a default
// one.
void RingEffect::KillAnimations() {
    _scale1.Kill();
    _scale2.Kill();
    _fade1.Kill();
    _fade2.Kill();
}

void RingEffect::OnDestroy() {
    KillAnimations();
    EffectView::OnDestroy();
}

void RingEffect::BuildPrefab(engine::GameObject& root) {
    RingEffect& effect = root.AddComponent<RingEffect>();
    effect._duration = 1.0f;
    for (int i = 1; i <= 2; ++i) {
        engine::GameObject* ring = engine::GameObject::Create(i == 1 ? "Ring1" : "Ring2");
        ring->transform().SetParent(&root.transform(), false);
        auto& sprite = ring->AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(RingSprite());
        (i == 1 ? effect.Ring1Sprite : effect.Ring2Sprite).Set(&sprite);
    }
    engine::GameObject* particles = engine::GameObject::Create("Particles");
    particles->transform().SetParent(&root.transform(), false);
    auto& emitter = particles->AddComponent<engine::ParticleSystem>();
    emitter.SpreadAngle = 89.0f;
    emitter.Direction = {0, 1, 0};
    emitter.StartSpeedMin = 1.0f;
    emitter.StartSpeedMax = 3.0f;
    emitter.StartLifetimeMin = 0.4f;
    emitter.StartLifetimeMax = 0.8f;
    emitter.StartSizeMin = 0.05f;
    emitter.StartSizeMax = 0.12f;
    emitter.Gravity = {0, -2.0f, 0};
    emitter.Drag = 1.5f;
    // Leaves room for two overlapping bursts of ParticleCount, 60 particles.
    emitter.MaxParticles = 64;
    effect.ParticleSystem.Set(&emitter);
}

}  // namespace corvane
