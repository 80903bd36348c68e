#include "ui/audio/BeatCounter.hpp"

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.hpp"
#include "ui/audio/BeatDecimalValues.hpp"

namespace corvane {

void BeatCounter::Initialize(Contexts&) {
    const int frequency = BeatDecimalValues::ClipFrequency(AudioClip, "BeatCounter");
    _samplePeriod = BeatDecimalValues::SamplePeriod(BeatValue, Bpm, frequency);
    if (BeatOffset != corvane::BeatValue::None) {
        _sampleOffset = BeatDecimalValues::SamplePeriod(BeatOffset, Bpm, frequency);
        if (NegativeBeatOffset) _sampleOffset = _samplePeriod - _sampleOffset;
    }
    _samplePeriod *= static_cast<float>(BeatScalar);
    _sampleOffset *= static_cast<float>(BeatScalar);
    // A grid without a finite period has no offset either: infinity minus infinity, or infinity times a
    // scalar of 0, would be NaN, and a NaN position never compares as due.
    if (!std::isfinite(_samplePeriod)) {
        _samplePeriod = std::numeric_limits<float>::infinity();
        _sampleOffset = 0.0f;
    } else if (!std::isfinite(_sampleOffset)) {
        _sampleOffset = 0.0f;
    }
    _nextBeatSample = BeatDecimalValues::AudioClockSample(frequency);
}

bool BeatCounter::CheckBeat(float audioTime) {
    _currentSample = static_cast<float>(AudioClip ? AudioClip->frequency() : 0) * audioTime;
    if (_currentSample >= _nextBeatSample + _sampleOffset) {
        _nextBeatSample += _samplePeriod;
        return true;
    }
    return false;
}

}  // namespace corvane
