#pragma once

#include <array>
#include <memory>

#include "ui/audio/BeatValue.hpp"

namespace engine {
class AudioClip;
}

namespace corvane {

// How many notes of each value fit into one quarter-note beat of the tempo, indexed by BeatValue. A plain note
// value is 4 / 2^k (sixteenth 4 down to whole 0.25); a dotted one is the plain value divided by 1.5.
class BeatDecimalValues {
public:
    static constexpr float DottedBeatModifier = 1.5f;

    static constexpr std::array<float, 11> Values = {
        0.0f,                        // None
        4.0f,                        // SixteenthBeat
        4.0f / DottedBeatModifier,   // SixteenthDottedBeat
        2.0f,                        // EighthBeat
        2.0f / DottedBeatModifier,   // EighthDottedBeat
        1.0f,                        // QuarterBeat
        1.0f / DottedBeatModifier,   // QuarterDottedBeat
        0.5f,                        // HalfBeat
        0.5f / DottedBeatModifier,   // HalfDottedBeat
        0.25f,                       // WholeBeat
        0.25f / DottedBeatModifier,  // WholeDottedBeat
    };

    // The length of one note of `value` at `bpm`, in samples of a clip played at `frequency`. A note value that
    // has no length (None, or a number outside the table) or a tempo of 0 or less gives an infinite period:
    // a counter on it fires at most once. Never NaN.
    static float SamplePeriod(BeatValue value, float bpm, int frequency);

    // The sample frequency of a counter's clip; `counter` names the counter in the error thrown when it has
    // none (std::invalid_argument).
    static int ClipFrequency(const std::shared_ptr<engine::AudioClip>& clip, const char* counter);
    // The audio clock now, as a sample position at `frequency` (the clock read as a 32-bit float first).
    static float AudioClockSample(int frequency);
};

}  // namespace corvane
