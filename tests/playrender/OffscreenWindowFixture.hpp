#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Screen.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "playthrough/GameFixture.hpp"

namespace corvane::playthrough {

// The shipped game in an offscreen SDL window a quarter of its screen's size: what the window shows is read
// back, and the mouse events pushed into SDL's queue take the path a person's click takes.
class OffscreenWindowFixture : public GameFixture {
protected:
    static constexpr int ScreenWidth = 1080, ScreenHeight = 1920;
    static constexpr int WindowWidth = 270, WindowHeight = 480;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        GameFixture::SetUp();
        engine::Screen::SetSize(ScreenWidth, ScreenHeight);
        engine::sdl::SdlOptions options;
        options.videoDriver = "offscreen";
        options.windowWidth = WindowWidth;
        options.windowHeight = WindowHeight;
        options.audio = false;
        options.vsync = false;
        window = engine::sdl::SdlBackend::Create(options);
        if (!window) throw std::runtime_error("the offscreen window did not open");
        window->Install();
    }
    void TearDown() override {
        window.reset();
        GameFixture::TearDown();
    }

    // A screen point (y up) in window pixels (y down).
    static int WindowX(engine::Vector2 screen) { return static_cast<int>(screen.x * WindowWidth / ScreenWidth); }
    static int WindowY(engine::Vector2 screen) {
        return static_cast<int>((ScreenHeight - screen.y) * WindowHeight / ScreenHeight);
    }

    // A left click at a screen point (y up), pressed in one frame and released in the next.
    static void Click(engine::Vector2 screen) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = WindowX(screen);
            e.button.y = WindowY(screen);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            engine::FrameHost::Instance().Step();
        }
    }

    // One turn of the mouse wheel at a screen point (negative `steps` scroll towards the list's end).
    static void Wheel(engine::Vector2 screen, float steps) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.y = static_cast<Sint32>(steps);
        e.wheel.preciseY = steps;
        e.wheel.mouseX = WindowX(screen);
        e.wheel.mouseY = WindowY(screen);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        engine::FrameHost::Instance().Step();
    }

    void Grab() { ASSERT_TRUE(window->Capture(rgba, width, height)); }
    const std::uint8_t* Pixel(engine::Vector2 screen) const {
        const engine::Vector2 t = window->ScreenToTarget(screen);
        const int x = std::clamp(static_cast<int>(t.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(t.y), 0, height - 1);
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }

    std::unique_ptr<engine::sdl::SdlBackend> window;
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

}  // namespace corvane::playthrough
