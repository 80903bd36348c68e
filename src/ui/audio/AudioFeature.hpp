#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;
class IPlayerPrefs;

// The sound of the frame, after the event systems: the stored mute setting, muting the two sources, the
// music, the sound requests and the return of silent pooled sources.
class AudioFeature : public Feature {
    ECS_SYSTEM_NAME("AudioFeature")

public:
    // The mute setting lives in the device's preferences store.
    explicit AudioFeature(Contexts& contexts);
    // The mute setting lives in the given preferences, which must outlive the feature.
    AudioFeature(Contexts& contexts, IPlayerPrefs& playerPrefs);
};

}  // namespace corvane
