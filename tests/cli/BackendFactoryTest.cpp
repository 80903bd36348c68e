// The backend choice: headless when asked for or when no display opens, a window otherwise; the window is
// installed into the engine while it lives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/backend/BackendFactory.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {
namespace {

// Unsets an environment variable for the test and puts it back afterwards.
class UnsetEnv {
public:
    explicit UnsetEnv(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~UnsetEnv() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }
    UnsetEnv(const UnsetEnv&) = delete;
    UnsetEnv& operator=(const UnsetEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class BackendFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::RunAll();
        Console::SetEcho(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        StaticReset::RunAll();
        Console::SetEcho(true);
    }
    UnsetEnv display_{"DISPLAY"}, wayland_{"WAYLAND_DISPLAY"}, driver_{"SDL_VIDEODRIVER"};
};

TEST_F(BackendFactoryTest, HeadlessWhenAskedOrWhenNoDisplayOpens) {
    for (const BackendRequest request :
         {BackendRequest{false, false}, BackendRequest{false, true}, BackendRequest{true, false}}) {
        const std::unique_ptr<Backend> backend = BackendFactory::Create(request);
        ASSERT_NE(backend, nullptr);
        EXPECT_STREQ(backend->Name(), "null");
        EXPECT_FALSE(backend->HasWindow());
        EXPECT_FALSE(backend->RequestScreenshot("shot.png", 1));
        EXPECT_EQ(&RenderSystem::Instance().backend(), &RenderSystem::Instance().nullBackend());
    }
}

TEST_F(BackendFactoryTest, AScreenshotGetsAnOffscreenWindowInstalledWhileItLives) {
    // This machine's offscreen driver gives an OpenGL context (Mesa); the software renderer when asked for.
    for (const auto& [renderer, name] : {std::pair{Renderer::Default, "gl"}, std::pair{Renderer::Software, "sdl"}}) {
        BackendRequest request{true, true};
        request.renderer = renderer;
        request.announce = false;
        std::unique_ptr<Backend> backend = BackendFactory::Create(request);
        ASSERT_NE(backend, nullptr);
        EXPECT_STREQ(backend->Name(), name);
        EXPECT_TRUE(backend->HasWindow());
        EXPECT_NE(&RenderSystem::Instance().backend(), &RenderSystem::Instance().nullBackend());
        backend.reset();
        EXPECT_EQ(&RenderSystem::Instance().backend(), &RenderSystem::Instance().nullBackend());
    }
}

// A driver without OpenGL (SDL's dummy driver): the default falls back to the software renderer with one
// warning that says why; an explicit OpenGL request fails with the driver's reason and no backend.
TEST_F(BackendFactoryTest, WithoutOpenGlTheDefaultFallsBackAndAnExplicitRequestFails) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Console::StartCapture();
    BackendRequest request{true, false};
    request.announce = false;
    std::unique_ptr<Backend> fallback = BackendFactory::Create(request);
    ASSERT_NE(fallback, nullptr);
    EXPECT_STREQ(fallback->Name(), "sdl");
    int warnings = 0;
    for (const std::string& line : Console::Captured(LogChannel::Warning))
        if (line.find("OpenGL is not available") != std::string::npos) ++warnings;
    Console::StopCapture();
    EXPECT_EQ(warnings, 1);
    fallback.reset();

    request.renderer = Renderer::Gl;
    std::string failure;
    EXPECT_EQ(BackendFactory::Create(request, &failure), nullptr);
    EXPECT_NE(failure.find("OpenGL is not available: "), std::string::npos) << failure;
    EXPECT_GT(failure.size(), std::string("OpenGL is not available: ").size());
    EXPECT_EQ(&RenderSystem::Instance().backend(), &RenderSystem::Instance().nullBackend());
}

}  // namespace
}  // namespace engine
