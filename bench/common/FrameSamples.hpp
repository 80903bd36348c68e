#pragma once

// The figures of hand-timed whole frames: the median frame time, the allocations per frame and the frames
// that allocate at all. Reserves its room up front, so that keeping the samples allocates nothing while
// frames are measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace corvane::bench {

class FrameSamples {
public:
    FrameSamples() { seconds_.reserve(1 << 16); }

    void Add(double seconds, long long allocations) {
        if (seconds_.size() < seconds_.capacity()) seconds_.push_back(seconds);
        allocations_ += allocations;
        allocatingFrames_ += allocations != 0 ? 1 : 0;
        ++frames_;
    }

    void Report(benchmark::State& state) {
        if (!seconds_.empty()) {
            std::sort(seconds_.begin(), seconds_.end());
            state.counters["frame_median_us"] = seconds_[seconds_.size() / 2] * 1e6;
        }
        state.counters["allocs/frame"] =
            frames_ ? static_cast<double>(allocations_) / static_cast<double>(frames_) : 0.0;
        state.counters["allocating_frames"] = static_cast<double>(allocatingFrames_);
    }

private:
    std::vector<double> seconds_;
    long long allocations_ = 0;
    long long allocatingFrames_ = 0;
    long long frames_ = 0;
};

}  // namespace corvane::bench
