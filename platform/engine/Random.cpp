/*
 * Serves every draw from one process-wide Mersenne Twister, so each result depends on the seed and
 * on all draws since.
 */
#include "engine/Random.hpp"

#include <random>

namespace engine {
namespace {

struct State {
    std::int32_t seed = 0;
    std::mt19937 engine{0u};
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void Random::InitState(std::int32_t seed) {
    state().seed = seed;
    state().engine.seed(static_cast<std::uint32_t>(seed));
}

std::int32_t Random::seed() { return state().seed; }

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(state().engine); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    // The distribution needs min <= max - 1; Range(3, 3) returns 3 without advancing the engine.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(state().engine);
}

void Random::Reset() { state() = State{}; }

}  // namespace engine
