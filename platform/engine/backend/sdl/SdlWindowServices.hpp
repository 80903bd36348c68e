#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class IRenderBackend;
}

namespace engine::sdl {

class SdlAudioBackend;
struct SdlOptions;

// What a desktop window installs into the engine besides its painting, whichever renderer draws it: itself
// as the render backend, the frame host's input hook (also run while the game is paused), the desktop's address opener and, when asked for and a
// device opens, the mixer as the audio backend. Uninstall undoes what is still in place.
class SdlWindowServices {
public:
    void Install(IRenderBackend& backend, std::function<void()> pumpInput, bool audio);
    void Uninstall(IRenderBackend& backend);
    bool installed() const { return installed_; }
    bool hasAudio() const { return audio_ != nullptr; }

    // Starts SDL's video and events for a window (the options' video driver, clicks that focus the window
    // still tap); false with SDL's reason in `error`. StopVideo undoes it, and quits SDL once nothing else
    // of it runs.
    static bool StartVideo(const SdlOptions& options, std::string& error);
    static void StopVideo();

private:
    bool installed_ = false;
    std::size_t inputHook_ = 0;
    std::size_t pausedHook_ = 0;
    SdlAudioBackend* audio_ = nullptr;  // owned by AudioSettings while installed
};

}  // namespace engine::sdl
