// Particles reach the screen through both backends: each live particle is a coloured quad of the draw list,
// seen through the camera over the world behind it.

#include <gtest/gtest.h>

#include "RenderTarget.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/world/Camera.hpp"

using namespace engine;
using render_test::Kind;
using render_test::Near;

namespace {

// Runs once per backend through its Kind parameter, and both runs must meet the same expected
// colours.
class ParticleRenderTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        StaticReset::RunAll();
        Console::SetEcho(false);
        // The logical screen is twice the 180 by 320 window opened below, so Pixel halves the
        // coordinates it is given.
        Screen::SetSize(360, 640);
    }
    void TearDown() override {
        target.Close();
        StaticReset::RunAll();
        Console::SetEcho(true);
    }
    render_test::RenderTarget target;
};

TEST_P(ParticleRenderTest, ParticlesShowAsQuadsOfTheirColour) {
    if (!target.Open(GetParam(), 180, 320)) GTEST_SKIP() << "no OpenGL context";
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject->AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0, 0, 0, 1);

    // Two still particles: a large red one in the middle and a green one up and to the right.
    auto* object = GameObject::Create("Particles");
    auto& system = object->AddComponent<ParticleSystem>();
    // No speed and no gravity keep both particles in place while the frame steps, and a lifetime
    // of 10 keeps them alive for it.
    system.StartSpeedMin = system.StartSpeedMax = 0;
    system.Gravity = {0, 0, 0};
    system.StartLifetimeMin = system.StartLifetimeMax = 10;
    system.StartSizeMin = system.StartSizeMax = 2;
    system.Colors = {Color(1, 0, 0, 1)};
    system.Emit(1);
    // Changed between the two Emit calls so that the first particle stays red and only the second
    // is green.
    system.Colors = {Color(0, 1, 0, 1)};
    system.Emit(1);
    // Index 1 is the green particle. It is moved before the step, because the frame draws the
    // positions it finds then.
    const_cast<Particle*>(system.particles())[1].position = {2.5f, 4, 0};

    FrameHost::Instance().Step();
    target.Grab();
    const Vector3 middle = camera.WorldToScreenPoint({0, 0, 0});
    const Vector3 upRight = camera.WorldToScreenPoint({2.5f, 4, 0});
    EXPECT_TRUE(Near(target.Pixel({middle.x, middle.y}), 255, 0, 0, 3));
    EXPECT_TRUE(Near(target.Pixel({upRight.x, upRight.y}), 0, 255, 0, 3));
    // 100 logical points left of the middle is 50 window pixels: x goes from 180 to 80, read at
    // pixel 40.
    EXPECT_TRUE(Near(target.Pixel({middle.x - 100, middle.y}), 0, 0, 0, 3)) << "the background beside them";
}

// The name generator ends each test's name in "gl" or "software", so a failure tells which backend
// it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ParticleRenderTest, ::testing::Values(Kind::Gl, Kind::Software),
                         [](const auto& info) { return std::string(render_test::NameOf(info.param)); });

}  // namespace
