#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "services/random/IRandomService.hpp"
#include "services/random/RandomGenerator.hpp"

namespace corvane {

// IRandomService over one RandomGenerator. The mappings from draws to results are:
//   Bool(c)          Float() < c                          (one draw)
//   Int()            _random.Next()                       (one draw)
//   Int(max)         _random.Next(max)                    (one draw; none for max 0)
//   Int(min, max)    _random.Next(min, max)               (one draw; none for min == max)
//   Sign()           Int(0, 2) == 1 ? 1 : -1
//   Float()          (float) _random.NextDouble()         (one draw, rounded to nearest)
//   Float(min, max)  (max - min) * Float() + min, each step rounded to single precision
//   Vector2/3        Float(min.c, max.c) per coordinate, x first
//   String(n)        n times _chars[Int(0, 62)]
// The three generators of the system live in App (framework draws and the seed of Game), View (cosmetic
// choices) and Game (game logic; reseeded from App each time the game module initialises).
class RandomService : public IRandomService {
public:
    explicit RandomService(int32_t seed);

    bool Bool(float chance) override;
    int32_t Int() override;
    int32_t Int(int32_t maxValue) override;
    int32_t Int(int32_t minValue, int32_t maxValue) override;
    int32_t Sign() override;
    float Float() override;
    float Float(float minValue, float maxValue) override;
    engine::Vector2 Vector2(engine::Vector2 min, engine::Vector2 max) override;
    engine::Vector3 Vector3(engine::Vector3 min, engine::Vector3 max) override;
    std::string String(int32_t length) override;

    static constexpr std::string_view _chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    static std::shared_ptr<IRandomService> Game;
    static std::shared_ptr<IRandomService> App;
    static std::shared_ptr<IRandomService> View;

    using Triple =
        std::tuple<std::shared_ptr<IRandomService>, std::shared_ptr<IRandomService>, std::shared_ptr<IRandomService>>;

    // Creates App, View and Game from a seed source seeded by the system clock, stores them in the static
    // fields and returns (App, Game, View).
    static Triple CreateRandomServices();
    // The same from a given seed-source seed, so that a run can be reproduced.
    static Triple CreateRandomServices(int32_t seedSourceSeed);

    // Static reset hook: forgets the three services.
    static void StaticReload();

private:
    RandomGenerator _random;
};

}  // namespace corvane
