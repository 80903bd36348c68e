#pragma once

// The window options of a benchmark painting offscreen: SDL's offscreen video driver, the dummy audio driver
// (set in the environment too, for what SDL opens on its own), no audio and no vsync.

#include <stdlib.h>

#include "engine/backend/sdl/SdlOptions.hpp"

namespace corvane::bench {

inline engine::sdl::SdlOptions OffscreenOptions() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::sdl::SdlOptions options;
    options.videoDriver = "offscreen";
    options.audio = false;
    options.vsync = false;
    return options;
}

}  // namespace corvane::bench
