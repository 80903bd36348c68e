#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

// A clean engine on a 360 x 640 logical screen painted by an offscreen SDL window of half that size (so
// every test also covers the logical-to-window scaling). No display and no sound card are needed.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        engine::Screen::SetSize(360, 640);
        options.videoDriver = "offscreen";
        options.windowWidth = 180;
        options.windowHeight = 320;
        options.audio = false;
        options.vsync = false;
    }
    void TearDown() override {
        window.reset();
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }

    engine::sdl::SdlBackend& Open() {
        window = engine::sdl::SdlBackend::Create(options);
        if (!window) throw std::runtime_error("the offscreen window did not open");
        window->Install();
        return *window;
    }

    // Reads the last frame; Pixel takes a logical screen point (y up) and returns its RGBA bytes.
    void Grab() {
        ASSERT_TRUE(window->Capture(rgba, width, height));
        ASSERT_EQ(width, window->targetWidth());
        ASSERT_EQ(height, window->targetHeight());
    }
    const std::uint8_t* Pixel(engine::Vector2 screen) const {
        engine::Vector2 t = window->ScreenToTarget(screen);
        int x = std::clamp(static_cast<int>(t.x), 0, width - 1);
        int y = std::clamp(static_cast<int>(t.y), 0, height - 1);
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }

    engine::sdl::SdlOptions options;
    std::unique_ptr<engine::sdl::SdlBackend> window;
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

// Colour channels match within a tolerance (bytes).
inline ::testing::AssertionResult ColourNear(const std::uint8_t* p, int r, int g, int b, int tolerance = 6) {
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2])
                                         << ") is not near (" << r << ", " << g << ", " << b << ")";
}
