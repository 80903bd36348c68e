/*
 * Runs effect entities through the view systems and checks how a pooled view is placed, timed,
 * reused or lost. Each test creates an entity through the context extension, steps a frame so that
 * a view is linked to it, and then reads the view, the entity or the pool. The fixture's helpers
 * follow that route: one finds the linked view, one moves the frame clock and one counts the views
 * waiting for reuse. A view can be asked for only after a step, because creating the entity does
 * not link it yet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "overlay/OverlayFixture.hpp"
#include "tween/Tweens.hpp"
#include "ui/effects/EffectPrefabs.hpp"
#include "ui/effects/EffectView.hpp"
#include "ui/effects/GameContextEffectsExtension.hpp"
#include "ui/effects/RingEffect.hpp"

namespace corvane::effects_test {
namespace {

using namespace overlay_test;
using E = GameContextEffectsExtension;

// The view systems with the program's effect assets: the confetti by reference, the ring effect by reference.
class EffectViewTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // The prefabs are registered and the ring reference is made before Build, so both exist
        // when the systems are set up.
        EffectPrefabs::RegisterPrefabs();
        ring = engine::AssetReference("Effects/RingEffect");
        Build();
    }
    engine::AssetReference& Confetti() { return catalogs->Level.LevelCompleteParticlesRef; }
    template <class T = EffectView>
    static T* Effect(GameEntity* entity) {
        return ViewOf<T>(entity);
    }
    // A pool that has not been created yet counts as 0, so a test can check for "nothing pooled"
    // without caring whether the pool entity exists.
    std::size_t Pooled(const char* asset) {
        GameEntity* pool = game().GetEntityWithObjectPool(asset);
        return pool != nullptr ? pool->objectPool().Value->Count() : 0;
    }
    static void Wait(float seconds) {
        // Steps are at most 0.1 s, so 0.7 s is seven frames. The 1e-4 bound drops the float
        // remainder of the repeated subtraction, which could otherwise add a tiny extra frame.
        for (float left = seconds; left > 1e-4f; left -= 0.1f) engine::FrameHost::Instance().Step(std::min(0.1f, left));
    }

    engine::AssetReference ring;
};

TEST_F(EffectViewTest, AnEffectTakesItsPlacementOrTheTransformItsObjectWasCreatedWith) {
    const engine::Vector3 created{0.0f, -3.5f, 8.0f};  // where the confetti asset sits
    GameEntity* placed = E::CreateEffect(game(), &Confetti(), engine::Vector3(1, 2, 3),
                                         engine::Quaternion::Euler(0, 0, 90), engine::Vector3(2, 2, 2), std::nullopt);
    Frame();
    EffectView* view = Effect(placed);
    ASSERT_NE(view, nullptr);
    // The reference is kept across the return to the pool; the second half of the test reads the
    // same transform through it.
    const engine::Transform& t = view->transform();
    EXPECT_EQ(t.localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(t.localRotation().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(t.localScale(), engine::Vector3(2, 2, 2));
    // Marking the entity is enough: the next frame removes it and hands its view back, which
    // brings the pool to 1.
    placed->isDestroyed(true);
    Frame();
    ASSERT_EQ(Pooled(EffectPrefabs::LevelCompleteParticles), 1u);

    // The pooled object was moved by its last use: a plain effect is back where the asset put it.
    GameEntity* plain = E::CreateEffect(game(), &Confetti());
    Frame();
    // This has to hold before the checks below mean anything, since t still refers to the first
    // use's view.
    ASSERT_EQ(Effect(plain), view) << "the pooled view is reused";
    EXPECT_EQ(t.localPosition(), created);
    // A quaternion and its negative are the same turn, so the size of w is compared: 1 means no
    // rotation, whichever sign it has.
    EXPECT_NEAR(std::abs(t.localRotation().w), 1.0f, 1e-5f) << "unturned";
    EXPECT_EQ(t.localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(EffectViewTest, AnEffectEndsAfterItsDurationAndAnEarlierUseNeverCutsTheNextShort) {
    // 3.6 s of confetti, ended early at 1 s; the next one, at once on the same view, lives its full 3.6 s.
    GameEntity* first = E::CreateEffect(game(), &Confetti());
    Frame();
    EffectView* view = Effect(first);
    ASSERT_NE(view, nullptr);
    Wait(1.0f);
    first->isDestroyed(true);
    Frame();
    GameEntity* second = E::CreateEffect(game(), &Confetti());
    // The raw pointer may dangle once the entity has ended, so the handle is asked first whether
    // it still lives.
    const ecs::EntityHandle<GameEntity> handle(second);
    Frame();
    ASSERT_EQ(Effect(second), view);
    Wait(3.0f);  // past the first one's end
    ASSERT_NE(handle.Get(), nullptr) << "not cut short by the first use's call";
    EXPECT_FALSE(second->isDestroyed());
    // 3.0 + 0.7 = 3.7 s, just over the 3.6 s duration. From here on only the handle may be read.
    Wait(0.7f);
    EXPECT_EQ(handle.Get(), nullptr) << "ended after its own duration";
    EXPECT_EQ(Pooled(EffectPrefabs::LevelCompleteParticles), 1u);
}

TEST_F(EffectViewTest, AnEffectWhoseParentViewWentIsNeverReused) {
    GameEntity* parentEntity = Request("Plain");
    Frame();
    IView* parent = ViewOf<IView>(parentEntity);
    ASSERT_NE(parent, nullptr);
    GameEntity* effect = E::CreateEffect(game(), &Confetti(), std::nullopt, std::nullopt, parent);
    const ecs::EntityHandle<GameEntity> handle(effect);
    Frame();
    EffectView* first = Effect(effect);
    ASSERT_NE(first, nullptr);
    // The effect hangs below the parent's transform, so destroying the parent object takes the
    // effect's object with it.
    EXPECT_EQ(first->transform().parent(), &parent->gameObject().transform());

    // The reference turns false when its object is destroyed, while the plain pointer would dangle
    // after the next frame.
    const engine::ObjectRef<EffectView> firstRef(first);
    engine::Object::Destroy(&parent->gameObject());
    Frame();
    EXPECT_FALSE(firstRef) << "gone with its parent";
    EXPECT_EQ(handle.Get(), nullptr) << "and its entity with it";
    // A destroyed view must not be put back, or the next effect would be given a dead object.
    EXPECT_EQ(Pooled(EffectPrefabs::LevelCompleteParticles), 0u);

    GameEntity* next = E::CreateEffect(game(), &Confetti());
    Frame();
    EffectView* second = Effect(next);
    // Comparing the new view's address with the first one would prove nothing, as freed memory can
    // be handed out again.
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject().activeSelf());
    // 4.0 s is past the 3.6 s duration, so the replacement ends in the normal way and goes into
    // the pool.
    Wait(4.0f);
    EXPECT_EQ(Pooled(EffectPrefabs::LevelCompleteParticles), 1u);
}

TEST_F(EffectViewTest, TheConfettiBurstsAtEveryUseOfItsPooledView) {
    // The first round gets a new view and the second a pooled one; a burst made only at creation
    // would fail in round 1.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        GameEntity* effect = E::CreateEffect(game(), &Confetti());
        Frame();
        auto* particles = Effect(effect)->gameObject().GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_EQ(particles->particleCount(), particles->BurstCount);
        Wait(4.0f);
        // The particle system belongs to the pooled object, which outlives the entity, so it can
        // still be read after the effect has ended.
        EXPECT_EQ(particles->particleCount(), 0) << "gone with the effect";
    }
}

TEST_F(EffectViewTest, RingsStartWhiteAtTheirStartAlphaTogetherWhenTheSecondHasNoDelay) {
    struct Case {
        const char* name;
        std::optional<engine::Color> color;
        float ring2Delay;
    };
    const Case cases[] = {
        {"no colour, no delay", std::nullopt, 0.0f},
        {"a colour, a delay", engine::Color(1, 0, 0, 1), 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pooled ring, set up for the case before its next use.
        GameEntity* warmUp = E::CreateEffect(game(), &ring);
        Frame();
        RingEffect* pooled = Effect<RingEffect>(warmUp);
        ASSERT_NE(pooled, nullptr);
        warmUp->isDestroyed(true);
        Frame();
        // The view keeps its field values while it is pooled, so they are written in each round,
        // before the use that starts the animation with them.
        pooled->Ring1ScaleDuration = pooled->Ring2ScaleDuration = 0.5f;
        pooled->Ring1StartScale = pooled->Ring2StartScale = {0.2f, 0.2f, 1};
        pooled->Ring1EndScale = pooled->Ring2EndScale = {1.2f, 1.2f, 1};
        pooled->Ring2Delay = c.ring2Delay;

        GameEntity* entity = c.color ? E::CreateEffect(game(), &ring, std::nullopt, std::nullopt, *c.color)
                                     : E::CreateEffect(game(), &ring);
        const ecs::EntityHandle<GameEntity> handle(entity);
        engine::FrameHost::Instance().Step(0.0);  // linked, and no time passed yet
        auto* effect = Effect<RingEffect>(entity);
        ASSERT_EQ(effect, pooled);
        engine::SpriteRenderer* ring1 = effect->Ring1Sprite.Get(effect->gameObject());
        engine::SpriteRenderer* ring2 = effect->Ring2Sprite.Get(effect->gameObject());
        const engine::Color expected = c.color.value_or(engine::Color(1, 1, 1, 1));
        for (engine::SpriteRenderer* r : {ring1, ring2}) {
            // Colour and alpha are checked apart: the alpha is replaced by 1 here because the ring
            // starts at StartAlpha, not at the alpha of the expected colour.
            EXPECT_EQ(engine::Color(r->color.r, r->color.g, r->color.b, 1), expected);
            EXPECT_FLOAT_EQ(r->color.a, RingEffect::StartAlpha);
        }
        EXPECT_EQ(effect->ParticleSystem.Get(effect->gameObject())->particleCount(), RingEffect::ParticleCount);

        Wait(0.2f);
        const float scale1 = ring1->transform().localScale().x, scale2 = ring2->transform().localScale().x;
        // The scale grows from 0.2 to 1.2 over 0.5 s. At 0.2 s the bound of 0.25 asks only that
        // growth is under way, without fixing the easing.
        EXPECT_GT(scale1, 0.25f);
        EXPECT_GT(ring1->color.a, RingEffect::StartAlpha);
        if (c.ring2Delay == 0.0f) {
            EXPECT_FLOAT_EQ(scale2, scale1) << "both rings start together";
            EXPECT_FLOAT_EQ(ring2->color.a, ring1->color.a);
        } else {
            // Only 0.2 s of the 0.3 s delay has passed, so the second ring still has its start
            // scale and start alpha.
            EXPECT_FLOAT_EQ(scale2, 0.2f) << "the second ring waits";
            EXPECT_FLOAT_EQ(ring2->color.a, RingEffect::StartAlpha);
        }
        // This makes 1.2 s in all. Even the delayed ring is done growing at 0.3 + 0.5 = 0.8 s, and
        // the renderers stay readable because the view is back in its pool.
        Wait(1.0f);
        for (engine::SpriteRenderer* r : {ring1, ring2}) EXPECT_NEAR(r->color.a, 0.0f, 1e-4f) << "faded out";
        EXPECT_EQ(handle.Get(), nullptr) << "ended after its second";
    }
}

}  // namespace
}  // namespace corvane::effects_test
