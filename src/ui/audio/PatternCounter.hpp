#pragma once

#include <memory>
#include <vector>

#include "ui/audio/BeatValue.hpp"

namespace engine {
class AudioClip;
}

namespace corvane {

class Contexts;

// A repeating sequence of note values on the audio clock: each beat is followed by the next step of the
// pattern, wrapping to the first after the last. Used like BeatCounter: Initialize when the music starts, then
// the pattern-counter system asks CheckBeat once per frame.
class PatternCounter {
public:
    // Its sample frequency sets the sample unit; a counter needs one.
    std::shared_ptr<engine::AudioClip> AudioClip;
    float Bpm = 120.0f;
    // The pattern. A step without length (None) ends the pattern for good after its beat; an empty pattern
    // never fires.
    std::vector<BeatValue> BeatValues;
    // Multiplies every step's period.
    int BeatScalar = 1;

    // Starts the pattern at its first step at the current audio time. Throws std::invalid_argument when the
    // counter has no clip.
    void Initialize(Contexts& contexts);
    // True when the next step's beat has come by `audioTime`; the pattern then moves on by one step.
    bool CheckBeat(float audioTime);

    const std::vector<float>& samplePeriods() const { return _samplePeriods; }
    int sequenceIndex() const { return _sequenceIndex; }

private:
    std::vector<float> _samplePeriods;
    int _sequenceIndex = 0;
    float _currentSample = 0.0f;
    float _nextBeatSample = 0.0f;
};

}  // namespace corvane
