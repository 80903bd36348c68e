#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>

namespace engine {
class AudioClip;
}

namespace corvane {

// The level framework's settings. Tunable through remote configuration (prefix "Level").
class ILevelConfig : public virtual IRemoteConfig {
public:
    // First completed-level count at which the rate prompt may show ("Level_RatePopupLevelStart").
    virtual int32_t RatePopupLevelStart() const = 0;
    // Step in completed levels between rate prompts ("Level_RatePopupLevelInterval").
    virtual int32_t RatePopupLevelInterval() const = 0;
    // Ads stay blocked while the completed levels are below it.
    virtual int32_t MinLevelForAds() const = 0;
    // The bottom bar shows only from this many completed levels on.
    virtual int32_t MinLevelForBottomUi() const = 0;
    // Fraction of the authored levels, from the lowest up, that never repeat.
    virtual float RemovedLowerLevels() const = 0;
    // Number of chunks the repeat range is shuffled in.
    virtual int32_t ShuffleGroups() const = 0;
    // Seconds from a win to the complete popup.
    virtual float WinAnimationDuration() const = 0;
    // Seconds from a loss to the fail popup.
    virtual float FailAnimationDuration() const = 0;
    // Seconds from a win to the confetti.
    virtual float WinParticlesDelay() const = 0;
    virtual engine::AudioClip* LevelCompleteSfx() const = 0;
    virtual engine::AudioClip* LevelFailedSfx() const = 0;
    virtual engine::AudioClip* LevelCompleteConfettiSfx() const = 0;
};

}  // namespace corvane
