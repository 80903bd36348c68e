#include "engine/backend/sdl/SdlInput.hpp"

#include <SDL.h>

#include <utility>

#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/InputField.hpp"

namespace engine::sdl {

SdlInput::SdlInput(std::function<Vector2(float x, float y)> windowToScreen, std::function<void()> resized)
    : windowToScreen_(std::move(windowToScreen)), resized_(std::move(resized)) {}

void SdlInput::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

bool SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        pointerDown_ = true;
        PointerInput::InjectDown(
            windowToScreen_(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        return true;
    case SDL_MOUSEMOTION:
        // A phone only sees a touch while the finger is down.
        if (!pointerDown_) return false;
        PointerInput::InjectMove(
            windowToScreen_(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !pointerDown_) return false;
        pointerDown_ = false;
        PointerInput::InjectUp(windowToScreen_(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        return true;
    case SDL_MOUSEWHEEL: {
        // The wheel scrolls what is under the mouse, pressed or not.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        PointerInput::InjectScroll(
            windowToScreen_(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
            {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        return true;
    }
    case SDL_KEYDOWN:
        // Escape on the desktop, AC Back where a keyboard or remote has it: the phone's back key.
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
            KeyInput::InjectKeyDown(KeyInput::Key::Escape);
            return true;
        }
        // Editing keys of the focused text field (held keys repeat, as in any text box).
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            InputField::InjectBackspace();
            return true;
        }
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            InputField::ClearFocus();
            return true;
        }
        // Letter shortcuts only while no text field takes the typing.
        if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_y && InputField::Focused() == nullptr) {
            KeyInput::InjectKeyDown(KeyInput::Key::Y);
            return true;
        }
        return false;
    case SDL_TEXTINPUT:
        // Typed text, already composed by the system's keyboard layout and input method (UTF-8).
        InputField::InjectText(event.text.text);
        return true;
    case SDL_QUIT: Application::Quit(); return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            Application::Quit();
            return true;
        }
        // Minimising the window is the desktop form of sending the app to the background.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            FrameHost::Instance().SetPaused(true);
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            FrameHost::Instance().SetPaused(false);
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (resized_) resized_();
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace engine::sdl
