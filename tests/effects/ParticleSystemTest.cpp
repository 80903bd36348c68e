/*
 * Checks the particle system on its own: emission, motion, lifetime, the burst on activation and
 * the quads it adds to a draw list. Tests start from a system whose start values leave nothing to
 * chance, so that results can be worked out by hand, and change just the fields they need. Time
 * passes either through a direct call to Simulate or through a frame of the host, and drawing is
 * judged by the commands in the list.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/world/Camera.hpp"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::RunAll();
        FrameHost::Instance().Bind();
        Console::SetEcho(false);
    }
    void TearDown() override {
        StaticReset::RunAll();
        Console::SetEcho(true);
    }
    // A system that throws every particle straight up at 10 units a second, living 1 s.
    static ParticleSystem& Straight(GameObject& object) {
        auto& system = object.AddComponent<ParticleSystem>();
        system.SpreadAngle = 0;
        // Equal minimum and maximum values leave the random pick no room, so all particles get the
        // same speed and lifetime.
        system.StartSpeedMin = system.StartSpeedMax = 10;
        system.StartLifetimeMin = system.StartLifetimeMax = 1;
        system.Gravity = {0, -10, 0};
        system.MaxParticles = 8;
        return system;
    }
};

// Emits from its Update, as a game system would.
class EmitInUpdate : public Cloneable<EmitInUpdate, Behaviour> {
public:
    ParticleSystem* system = nullptr;
    bool emitted = false;

protected:
    void Update() override {
        if (!emitted && system != nullptr) system->Emit(1);
        // The flag is set even when system is null, so the system has to be given before the first
        // frame or the single particle is never emitted.
        emitted = true;
    }
};

TEST_F(ParticleSystemTest, ParticlesMoveUnderGravityAndDieAtTheEndOfTheirLife) {
    GameObject* object = GameObject::Create("Particles");
    ParticleSystem& system = Straight(*object);
    system.Emit(5);
    // 5 + 5 is more than the 8 allowed, so the second call adds just three and the rest are
    // dropped.
    system.Emit(5);
    EXPECT_EQ(system.particleCount(), 8) << "no more than the buffer holds";

    system.Simulate(0.5f);
    ASSERT_EQ(system.particleCount(), 8);
    const Particle& p = system.particles()[0];
    EXPECT_NEAR(p.velocity.y, 5.0f, 1e-4f);
    // The velocity is changed first and then used for the whole step: 10 - 10 * 0.5 = 5, and 5 *
    // 0.5 = 2.5. The exact curve would give 3.75, so the result depends on the step size.
    EXPECT_NEAR(p.position.y, 2.5f, 1e-4f);
    EXPECT_NEAR(p.age, 0.5f, 1e-6f);
    // 0.5 + 0.6 = 1.1 s is past the lifetime of 1 s.
    system.Simulate(0.6f);
    EXPECT_EQ(system.particleCount(), 0);
    system.Simulate(0.1f);  // an empty system steps quietly
}

TEST_F(ParticleSystemTest, ABurstEachTimeTheObjectBecomesActiveAndNothingLeftWhenItGoes) {
    GameObject* object = GameObject::Create("Burst");
    // Inactive from the start, so that BurstCount is set before the first activation and adding
    // the component emits nothing.
    object->SetActive(false);
    ParticleSystem& system = Straight(*object);
    system.BurstCount = 6;
    EXPECT_EQ(system.particleCount(), 0);
    for (int round = 0; round < 2; ++round) {
        object->SetActive(true);
        // The burst happens within SetActive itself; no frame is stepped in this test.
        EXPECT_EQ(system.particleCount(), 6);
        ASSERT_EQ(ParticleSystem::activeSystems().size(), 1u);
        object->SetActive(false);
        // The particles go at once with the object, so the next round counts 6 again and not 12.
        EXPECT_EQ(system.particleCount(), 0);
        EXPECT_TRUE(ParticleSystem::activeSystems().empty());
    }
    object->SetActive(true);
    // Destroyed while still active, the system must leave the active list as well, or the list
    // would keep an entry for a destroyed object.
    Object::DestroyImmediate(object);
    EXPECT_TRUE(ParticleSystem::activeSystems().empty());
}

TEST_F(ParticleSystemTest, TheFrameStepsParticlesAfterTheObjectsUpdate) {
    GameObject* object = GameObject::Create("Stepped");
    ParticleSystem& system = Straight(*object);
    object->AddComponent<EmitInUpdate>().system = &system;
    FrameHost::Instance().Step(0.25);
    ASSERT_EQ(system.particleCount(), 1);
    // Stepping the particles before the update would leave the new one at age 0.
    EXPECT_NEAR(system.particles()[0].age, 0.25f, 1e-4f) << "emitted in the update, stepped in the same frame";
}

TEST_F(ParticleSystemTest, EachParticleIsAQuadOfItsColourSeenThroughTheCamera) {
    Screen::SetSize(400, 400);
    GameObject* cameraObject = GameObject::Create("Camera");
    // The camera stands 10 units in front of the particles, which gives the depth of 10 checked
    // below.
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    GameObject* object = GameObject::Create("Confetti");
    object->transform().SetPosition({0, 0, 0});
    ParticleSystem& system = Straight(*object);
    // Without speed or gravity all three particles stay at the origin, so each quad is centred on
    // the 400 by 400 screen at 200, 200.
    system.StartSpeedMin = system.StartSpeedMax = 0;
    system.Gravity = {0, 0, 0};
    system.StartSizeMin = system.StartSizeMax = 1;
    system.FadeOutFraction = 0.5f;
    system.Colors = {Color(1, 0, 0, 1)};
    system.Emit(3);

    DrawList list;
    RenderSystem::Instance().BuildDrawList(list);
    ASSERT_EQ(list.size(), 3u);
    for (const DrawCommand& c : list.commands()) {
        EXPECT_EQ(c.kind, DrawKind::Sprite);
        EXPECT_EQ(c.texture, nullptr) << "a plain coloured quad";
        EXPECT_EQ(c.camera, 0);
        EXPECT_NEAR(c.depth, 10.0f, 1e-3f);
        EXPECT_EQ(c.color, Color(1, 0, 0, 1));
        const Rect box = c.ScreenRect();
        EXPECT_NEAR(box.center().x, 200.0f, 1.0f);
        EXPECT_NEAR(box.center().y, 200.0f, 1.0f);
        // One unit ten units away, seen through a 60 degree view 400 pixels high.
        EXPECT_GT(box.width, 30.0f);
        // At a distance of 10 the view is 2 * 10 * tan(30°) = 11.5 units high, so one unit covers
        // about 35 pixels.
        EXPECT_LT(box.width, 60.0f);
    }

    // Three quarters through its life a particle is half faded.
    system.Simulate(0.75f);
    RenderSystem::Instance().BuildDrawList(list);
    // The list is the one used before: still 3 commands and not 6, since each build replaces its
    // contents.
    ASSERT_EQ(list.size(), 3u);
    // The fade covers the last half of the life, so at 0.75 the alpha is (1 - 0.75) / 0.5 = 0.5.
    EXPECT_NEAR(list.commands()[0].color.a, 0.5f, 1e-3f);

    // Out of the camera's sight: not drawn.
    object->transform().SetPosition({0, 0, -20});
    // The object is now at z = -20, behind the camera at -10, which looks towards positive z.
    RenderSystem::Instance().BuildDrawList(list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
