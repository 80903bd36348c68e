#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"

namespace engine {

// The ear of the scene. Its static volume and pause act on the whole output.
class AudioListener : public Cloneable<AudioListener, Behaviour> {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to [0, 1]
    static bool pause();
    static void SetPause(bool paused);
    static void Reset();
};

}  // namespace engine
