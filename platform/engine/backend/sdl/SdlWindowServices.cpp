#include "engine/backend/sdl/SdlWindowServices.hpp"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/backend/sdl/SdlAudioBackend.hpp"
#include "engine/backend/sdl/SdlOptions.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine::sdl {

bool SdlWindowServices::StartVideo(const SdlOptions& options, std::string& error) {
    if (!options.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    // A click that focuses the window is still a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return false;
    }
    // Typed text reaches the focused text field as text-input events.
    SDL_StartTextInput();
    return true;
}

void SdlWindowServices::StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlWindowServices::Install(IRenderBackend& backend, std::function<void()> pumpInput, bool audio) {
    if (installed_) return;
    installed_ = true;
    RenderSystem& render = RenderSystem::Instance();
    render.SetBackend(&backend);
    render.Install();
    inputHook_ = FrameHost::Instance().AddInputHook(pumpInput);
    // Events are still read while the game is paused, so that restoring the window resumes it.
    pausedHook_ = FrameHost::Instance().AddPausedHook(std::move(pumpInput));
    // Addresses the game opens go to the desktop's browser or mail program (the application has checked them).
    Application::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            Console::LogWarning("The address " + url + " could not be opened: " + SDL_GetError());
    });
    if (audio) {
        if (auto device = SdlAudioBackend::Open()) {
            audio_ = device.get();
            AudioSettings::SetBackend(std::move(device));
        }
    }
}

void SdlWindowServices::Uninstall(IRenderBackend& backend) {
    if (!installed_) return;
    installed_ = false;
    RenderSystem& render = RenderSystem::Instance();
    if (&render.backend() == &backend) render.SetBackend(nullptr);
    FrameHost::Instance().RemoveHook(inputHook_);
    inputHook_ = 0;
    FrameHost::Instance().RemoveHook(pausedHook_);
    pausedHook_ = 0;
    Application::SetUrlOpener(nullptr);
    // The mixer goes with the window, unless something else was installed meanwhile (which freed it).
    if (audio_ && &AudioSettings::Backend() == audio_) AudioSettings::SetBackend(nullptr);
    audio_ = nullptr;
}

}  // namespace engine::sdl
