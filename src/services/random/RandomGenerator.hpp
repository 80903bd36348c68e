#pragma once

#include <cstdint>

namespace corvane {

// The one pseudo-random integer generator behind every RandomService.
//
// It must give the same sequence for the same seed on every platform and compiler, because the order of the
// levels past the authored ones (and every other seeded draw) depends on it. It is therefore fully defined here
// in exact integer arithmetic, with no standard-library distribution involved:
//
//   - state: xoshiro256** (Blackman and Vigna, 2018), four 64-bit words;
//   - seeding: the 32-bit seed, read as an unsigned 32-bit number and widened to 64 bits, feeds SplitMix64,
//     whose first four outputs are the four state words;
//   - NextBits(): one xoshiro256** step (one "draw");
//   - NextBelow(n), 0 < n <= 2^32: Lemire's multiply-and-shift on the upper 32 bits of draws, rejecting the
//     low products that would bias the result; it takes one draw almost always, more only on a rejection;
//     n == 0 yields 0 and draws nothing;
//   - Next(): NextBelow(2^31 - 1), a non-negative integer below 2^31 - 1;
//   - Next(max), max >= 0: NextBelow(max);
//   - Next(min, max), min <= max: min + NextBelow(max - min), the width taken in 64 bits;
//   - NextDouble(): the upper 53 bits of one draw times 2^-53, in [0, 1).
class RandomGenerator {
public:
    explicit RandomGenerator(int32_t seed);
    // Starts from a raw xoshiro256** state (not all zero), to check the step against its published outputs.
    static RandomGenerator FromState(uint64_t s0, uint64_t s1, uint64_t s2, uint64_t s3);

    uint64_t NextBits();
    uint32_t NextBelow(uint64_t n);

    int32_t Next();
    int32_t Next(int32_t maxValue);
    int32_t Next(int32_t minValue, int32_t maxValue);
    double NextDouble();

    // SplitMix64 step, exposed for seeding and its own golden test.
    static uint64_t SplitMix64(uint64_t& state);

private:
    RandomGenerator() = default;

    uint64_t s_[4] = {0, 0, 0, 0};
};

}  // namespace corvane
