#pragma once

#include <memory>

#include "ui/audio/BeatType.hpp"
#include "ui/audio/BeatValue.hpp"

namespace engine {
class AudioClip;
}

namespace corvane {

class Contexts;

// A beat grid on the audio clock: a tempo and a note value, optionally shifted by an offset. Its owner calls
// Initialize when the music starts (the grid starts at that audio time) and puts it on an Audio entity; the
// beat-counter system then asks CheckBeat once per frame. Positions are in samples of the clip, so the grid
// follows the audio hardware and not the frame time. Sample positions are 32-bit floats as authored: after
// about six minutes of audio time they lose sub-sample precision, which is far below a beat.
class BeatCounter {
public:
    // Its sample frequency sets the sample unit; a counter needs one.
    std::shared_ptr<engine::AudioClip> AudioClip;
    float Bpm = 120.0f;
    corvane::BeatType BeatType = corvane::BeatType::OnBeat;
    corvane::BeatValue BeatValue = corvane::BeatValue::QuarterBeat;
    // Multiplies the period and the offset.
    int BeatScalar = 1;
    corvane::BeatValue BeatOffset = corvane::BeatValue::None;
    // The offset counts back from the next grid point instead of forward from the last.
    bool NegativeBeatOffset = false;

    // Starts the grid at the current audio time. A note value without length (None) or a tempo of 0 or less
    // gives an infinite period and no offset: the counter then fires at most once. Throws
    // std::invalid_argument when the counter has no clip.
    void Initialize(Contexts& contexts);
    // True when the beat after the last one has come by `audioTime` (seconds on the audio clock); the grid then
    // moves on by one period, so a counter fires at most once per call and catches up one period at a time.
    bool CheckBeat(float audioTime);

    float samplePeriod() const { return _samplePeriod; }
    float sampleOffset() const { return _sampleOffset; }
    float nextBeatSample() const { return _nextBeatSample; }

private:
    float _samplePeriod = 0.0f;
    float _sampleOffset = 0.0f;
    float _currentSample = 0.0f;
    float _nextBeatSample = 0.0f;
};

}  // namespace corvane
