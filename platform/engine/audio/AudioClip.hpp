#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.hpp"

namespace engine {

// A sound asset: its name, sample rate, length in samples and channel count, and optionally its samples
// (interleaved, -1 to 1) or the file they come from, for a backend that makes real sound. Clips are shared
// (std::shared_ptr) between the sources that play them; two clips are the same clip only when they are the
// same object.
class AudioClip : public Object {
public:
    AudioClip(std::string name, int frequency, int samples, int channels = 1);

    // A clip of `lengthSeconds` at `frequency` (rounded to whole samples).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                                             int channels = 1);

    int frequency() const { return frequency_; }
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    // Seconds at normal pitch.
    float length() const;

    const std::vector<float>& data() const { return data_; }
    // Replaces the samples; their count must be a multiple of the channel count (std::invalid_argument).
    void SetData(std::vector<float> interleaved);
    const std::string& sourcePath() const { return sourcePath_; }
    void SetSourcePath(std::string path) { sourcePath_ = std::move(path); }

private:
    int frequency_;
    int samples_;
    int channels_;
    std::vector<float> data_;
    std::string sourcePath_;
};

}  // namespace engine
