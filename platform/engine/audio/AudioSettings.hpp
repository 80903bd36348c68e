#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/IAudioBackend.hpp"

namespace engine {

class NullAudioBackend;

// The process's sound device and the audio clock. The null backend is the default (and what a reset
// restores); a real backend is installed with SetBackend before sources play.
class AudioSettings {
public:
    // The audio clock in seconds (monotonic; the device's, the host's stepped clock on the null backend).
    static double dspTime();

    static IAudioBackend& Backend();
    // Installs `backend` (null: a fresh null backend). Voices of the previous backend end with it.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The null backend when it is the one installed, else null.
    static NullAudioBackend* Recorder();
    // Changes whenever another backend is installed, so holders of voice ids know theirs are gone.
    static std::uint64_t BackendGeneration();

    static void Reset();
};

}  // namespace engine
