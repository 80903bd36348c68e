#include "services/random/RandomService.hpp"

#include <chrono>

#include "engine/StaticReset.hpp"

namespace corvane {

std::shared_ptr<IRandomService> RandomService::Game;
std::shared_ptr<IRandomService> RandomService::App;
std::shared_ptr<IRandomService> RandomService::View;

RandomService::RandomService(int32_t seed) : _random(seed) {
    // The static generators are forgotten between runs and tests, whoever set them.
    engine::StaticReset::Register("RandomService", [] { StaticReload(); });
}

bool RandomService::Bool(float chance) { return Float() < chance; }

int32_t RandomService::Int() { return _random.Next(); }

int32_t RandomService::Int(int32_t maxValue) { return _random.Next(maxValue); }

int32_t RandomService::Int(int32_t minValue, int32_t maxValue) { return _random.Next(minValue, maxValue); }

int32_t RandomService::Sign() { return Int(0, 2) == 1 ? 1 : -1; }

float RandomService::Float() { return static_cast<float>(_random.NextDouble()); }

float RandomService::Float(float minValue, float maxValue) {
    // Each operation is done in double and rounded to float at once: for a product and a sum of floats this
    // gives exactly the single-precision result, and no compiler may fuse the two into one multiply-add, so
    // the value is the same on every platform.
    const float width = static_cast<float>(static_cast<double>(maxValue) - static_cast<double>(minValue));
    const float scaled = static_cast<float>(static_cast<double>(width) * static_cast<double>(Float()));
    return static_cast<float>(static_cast<double>(scaled) + static_cast<double>(minValue));
}

engine::Vector2 RandomService::Vector2(engine::Vector2 min, engine::Vector2 max) {
    const float x = Float(min.x, max.x);
    const float y = Float(min.y, max.y);
    return engine::Vector2(x, y);
}

engine::Vector3 RandomService::Vector3(engine::Vector3 min, engine::Vector3 max) {
    const float x = Float(min.x, max.x);
    const float y = Float(min.y, max.y);
    const float z = Float(min.z, max.z);
    return engine::Vector3(x, y, z);
}

std::string RandomService::String(int32_t length) {
    std::string result;
    if (length < 1) {
        return result;
    }
    result.reserve(static_cast<std::size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        result.push_back(_chars[static_cast<std::size_t>(Int(0, static_cast<int32_t>(_chars.size())))]);
    }
    return result;
}

RandomService::Triple RandomService::CreateRandomServices() {
    const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return CreateRandomServices(static_cast<int32_t>(static_cast<uint32_t>(ticks ^ (ticks >> 32))));
}

RandomService::Triple RandomService::CreateRandomServices(int32_t seedSourceSeed) {
    engine::StaticReset::Register("RandomService", [] { StaticReload(); });
    RandomGenerator seedSource(seedSourceSeed);
    // The first draw is the seed of the engine's own random state (engine-side effects); the engine layer
    // keeps no global random state of its own, so it is drawn to keep the order of the later seeds.
    static_cast<void>(seedSource.Next());
    App = std::make_shared<RandomService>(seedSource.Next());
    View = std::make_shared<RandomService>(seedSource.Next());
    Game = std::make_shared<RandomService>(seedSource.Next());
    return {App, Game, View};
}

void RandomService::StaticReload() {
    Game.reset();
    App.reset();
    View.reset();
}

}  // namespace corvane
