/*
 * Keeps a clip's sample count in step with its data: the constructor checks the figures, Create
 * first turns seconds into a count, and SetData derives the count anew, which length() then
 * divides by the frequency.
 */
#include "engine/audio/AudioClip.hpp"

#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int samples, int channels)
    : Object(std::move(name)), frequency_(frequency), samples_(samples), channels_(channels) {
    if (frequency <= 0) throw std::invalid_argument("AudioClip: the frequency must be positive");
    if (samples < 0) throw std::invalid_argument("AudioClip: the sample count cannot be negative");
    if (channels <= 0) throw std::invalid_argument("AudioClip: the channel count must be positive");
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    // Written as a negated >= so that NaN, for which the comparison is false, is refused too.
    if (!(lengthSeconds >= 0)) throw std::invalid_argument("AudioClip: the length cannot be negative");
    int samples = static_cast<int>(std::lround(static_cast<double>(lengthSeconds) * frequency));
    return std::make_shared<AudioClip>(std::move(name), frequency, samples, channels);
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }

void AudioClip::SetData(std::vector<float> interleaved) {
    if (interleaved.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip: the sample count must be a multiple of the channel count");
    // Counted per channel: 6 floats in 2 channels make 3 samples. An empty vector passes the check
    // and leaves a clip of length 0.
    samples_ = static_cast<int>(interleaved.size() / static_cast<std::size_t>(channels_));
    data_ = std::move(interleaved);
}

}  // namespace engine
