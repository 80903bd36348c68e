/*
 * Turns a 32-bit seed into four state words and derives bounded integers and doubles from them.
 * Each draw goes through NextBits, which advances the state, so adding, dropping or reordering
 * draws changes all later results for that seed.
 */
#include "services/random/RandomGenerator.hpp"

#include <stdexcept>

namespace corvane {

namespace {
// k must lie between 1 and 63, since shifting a 64-bit value by 64 is undefined.
constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

uint64_t RandomGenerator::SplitMix64(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RandomGenerator::RandomGenerator(int32_t seed) {
    // Going through uint32_t prevents sign extension: seed -1 becomes 0x00000000FFFFFFFF.
    uint64_t sm = static_cast<uint64_t>(static_cast<uint32_t>(seed));
    for (uint64_t& word : s_) {
        word = SplitMix64(sm);
    }
}

RandomGenerator RandomGenerator::FromState(uint64_t s0, uint64_t s1, uint64_t s2, uint64_t s3) {
    if ((s0 | s1 | s2 | s3) == 0) {
        throw std::invalid_argument("RandomGenerator::FromState: the all-zero state never leaves zero");
    }
    RandomGenerator generator;
    generator.s_[0] = s0;
    generator.s_[1] = s1;
    generator.s_[2] = s2;
    generator.s_[3] = s3;
    return generator;
}

uint64_t RandomGenerator::NextBits() {
    // The result and t both use s_[1] from before the update. The steps below depend on their
    // order too, as s_[1] takes in the already changed s_[2].
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint32_t RandomGenerator::NextBelow(uint64_t n) {
    if (n == 0) {
        return 0;
    }
    if (n > (uint64_t{1} << 32)) {
        throw std::invalid_argument("RandomGenerator::NextBelow: range above 2^32");
    }
    // Lemire: m = x * n with x uniform in [0, 2^32); the high word is the result unless the low word falls in
    // the short biased zone below (2^32 mod n).
    uint64_t m = (NextBits() >> 32) * n;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < n) {
        // The threshold is below n, so the division is needed only when low < n. For n = 6 it is
        // 4, so low words 0 to 3 are redrawn. For n = 2^32 it is 0 and nothing is rejected.
        const uint64_t threshold = ((uint64_t{1} << 32) - n) % n;
        while (low < threshold) {
            m = (NextBits() >> 32) * n;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int32_t RandomGenerator::Next() { return static_cast<int32_t>(NextBelow(0x7FFFFFFFull)); }

int32_t RandomGenerator::Next(int32_t maxValue) {
    if (maxValue < 0) {
        throw std::invalid_argument("RandomGenerator::Next: maxValue must not be negative");
    }
    return static_cast<int32_t>(NextBelow(static_cast<uint64_t>(maxValue)));
}

int32_t RandomGenerator::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) {
        throw std::invalid_argument("RandomGenerator::Next: minValue must not exceed maxValue");
    }
    // The full int32_t range has a width of 4294967295, which would overflow 32 bits.
    const int64_t width = static_cast<int64_t>(maxValue) - static_cast<int64_t>(minValue);
    const int64_t value = static_cast<int64_t>(minValue) + NextBelow(static_cast<uint64_t>(width));
    return static_cast<int32_t>(value);
}

// Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

}  // namespace corvane
