#pragma once

#include <functional>

#include "engine/Math.hpp"

union SDL_Event;

namespace engine::sdl {

// A window's input as a phone's: the left mouse button is the single touch (down, drag, up at the logical
// screen position), Escape (or AC Back) is the back key, minimising and restoring the window pause and resume
// the game, and the window's close button asks the application to quit. The window that owns it
// maps window points to the logical screen and hears of size changes.
class SdlInput {
public:
    SdlInput(std::function<Vector2(float x, float y)> windowToScreen, std::function<void()> resized);

    // Drains SDL's event queue (the frame host's input hook calls it each frame).
    void Pump();
    // Handles one event (mouse and window events; others are ignored). True when it was used.
    bool HandleEvent(const SDL_Event& event);
    bool pointerDown() const { return pointerDown_; }

private:
    std::function<Vector2(float, float)> windowToScreen_;
    std::function<void()> resized_;
    bool pointerDown_ = false;
};

}  // namespace engine::sdl
