/*
 * Converts tempo, note values and clock time into the sample units that the beat and pattern
 * counters compare.
 */
#include "ui/audio/BeatDecimalValues.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSettings.hpp"

namespace corvane {

float BeatDecimalValues::SamplePeriod(BeatValue value, float bpm, int frequency) {
    const auto index = static_cast<int>(value);
    const float notes =
        index >= 0 && index < static_cast<int>(Values.size()) ? Values[static_cast<std::size_t>(index)] : 0.0f;
    constexpr float infinite = std::numeric_limits<float>::infinity();
    // The negated comparisons also catch a NaN tempo, which bpm <= 0 would let through.
    if (!(notes > 0.0f) || !(bpm > 0.0f) || frequency <= 0) return infinite;
    // Seconds per note times samples per second: an eighth (2 notes per beat) at 120 bpm and 44100
    // Hz gives 60 / 240 * 44100 = 11025 samples.
    const float period = 60.0f / (bpm * notes) * static_cast<float>(frequency);
    return std::isfinite(period) ? period : infinite;
}

int BeatDecimalValues::ClipFrequency(const std::shared_ptr<engine::AudioClip>& clip, const char* counter) {
    if (!clip) throw std::invalid_argument(std::string(counter) + ": a beat counter needs an audio clip");
    return clip->frequency();
}

float BeatDecimalValues::AudioClockSample(int frequency) {
    return static_cast<float>(engine::AudioSettings::dspTime()) * static_cast<float>(frequency);
}

}  // namespace corvane
