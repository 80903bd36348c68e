/*
 * Turns a list of note values into sample periods and steps through them as the audio clock passes
 * each beat. Initialize must run before CheckBeat, which returns false while there are no periods.
 */
#include "ui/audio/PatternCounter.hpp"

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.hpp"
#include "ui/audio/BeatDecimalValues.hpp"

namespace corvane {

void PatternCounter::Initialize(Contexts&) {
    const int frequency = BeatDecimalValues::ClipFrequency(AudioClip, "PatternCounter");
    _samplePeriods.clear();
    _samplePeriods.reserve(BeatValues.size());
    for (BeatValue value : BeatValues) {
        float period = BeatDecimalValues::SamplePeriod(value, Bpm, frequency) * static_cast<float>(BeatScalar);
        // Infinity times a scalar of 0 is NaN: such a step has no length at all.
        if (!std::isfinite(period)) period = std::numeric_limits<float>::infinity();
        _samplePeriods.push_back(period);
    }
    _nextBeatSample = BeatDecimalValues::AudioClockSample(frequency);
    _sequenceIndex = 0;
}

bool PatternCounter::CheckBeat(float audioTime) {
    if (_samplePeriods.empty()) return false;
    _currentSample = static_cast<float>(AudioClip ? AudioClip->frequency() : 0) * audioTime;
    if (_currentSample < _nextBeatSample) return false;
    // The next beat counts from the planned position, not from the current one, so a late frame
    // does not shift the rhythm: a beat planned at 1000 and noticed at 1300 with a period of 11025
    // puts the next at 12025.
    _nextBeatSample += _samplePeriods[static_cast<std::size_t>(_sequenceIndex)];
    ++_sequenceIndex;
    if (_sequenceIndex >= static_cast<int>(_samplePeriods.size())) _sequenceIndex = 0;
    return true;
}

}  // namespace corvane
