/*
 * Creates the challenge entities at startup and gives each an unlock level, a cost and a reward
 * from three independent series. MakeSeries prepares a series from its remote list and configured
 * steps, and the loop in Initialize then advances all three together, one challenge at a time.
 * Each computed value builds on the one before it, so levels must be visited in ascending order.
 */
#include "puzzle/challenges/InitializeChallengeSystem.hpp"

#include <cmath>
#include <string>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/Console.hpp"
#include "level/ILevelProvider.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/provider/IChallengeLevelProvider.hpp"
#include "services/challenges/ChallengeValueList.hpp"
#include "services/config/IChallengeConfig.hpp"

namespace corvane {

namespace {

// The quadratic ease-in-out of the steps: from start at t = 0 to start + delta at t = 2.
float EasedStep(float t, float start, float delta) {
    // Both halves meet at t = 1 with start + delta / 2; from 5 with delta 10 the curve gives 5, 10
    // and 15 at t = 0, 1 and 2.
    if (t < 1.0f) return t * (delta * 0.5f * t) + start;
    return -delta * 0.5f * ((t - 1.0f) * (t - 3.0f) - 1.0f) + start;
}

// One of the three series: its explicit list, steps and running value.
struct Series {
    std::vector<int> list;
    int increment = 0;
    float endIncrement = 0.0f;
    int startIncrement = 0;
    int startLevel = 0;
    int running = 0;
};

Series MakeSeries(const std::string& remote, const char* name, int increment, int endIncrement) {
    Series series;
    std::string error;
    // A list that fails to parse is logged and left empty, so the whole series is then computed
    // from the configured steps.
    if (auto list = ChallengeValueList::Parse(remote, &error)) {
        series.list = std::move(*list);
    } else {
        engine::Console::LogError(std::string("Challenge ") + name + " list ignored: " + error);
    }
    series.increment = increment;
    series.endIncrement = static_cast<float>(endIncrement);
    series.startIncrement = InitializeChallengeSystem::GetStartIncrement(increment, series.list);
    series.startLevel = static_cast<int>(series.list.size());
    // Seeds the sum for an empty list: with a step of 5 the first challenge gets 5 + 5 = 10.
    // Otherwise the list entries overwrite it.
    series.running = increment;
    return series;
}

}  // namespace

int InitializeChallengeSystem::GetStartIncrement(int level, const std::vector<int>& levelValues) {
    const std::size_t n = levelValues.size();
    // For 10, 20, 35 this gives 15, so the computed values carry on at the list's last pace.
    return n > 1 ? levelValues[n - 1] - levelValues[n - 2] : level;
}

int InitializeChallengeSystem::GetLevelValue(int level, float endIncrement, int increments, int startIncrement,
                                             int currentLevel, int startLevel) const {
    const float start = static_cast<float>(startIncrement);
    // No easing when the step already starts at or above its end; it stays constant and is not
    // rounded to `increments`.
    if (start >= endIncrement) return currentLevel + startIncrement;
    // Runs from 0 to just under 2, as the last level is _count - 1; the end step is approached,
    // not reached.
    const float t = static_cast<float>(level - startLevel) / (static_cast<float>(_count - startLevel) * 0.5f);
    const float step = EasedStep(t, start, endIncrement - start);
    const float quotient = step / static_cast<float>(increments);
    // Halves go to the even neighbour (the default rounding mode).
    const int q = static_cast<int>(std::nearbyint(static_cast<double>(quotient)));
    // A step under half of `increments` rounds to 0 and repeats the value: 2 / 5 gives q = 0.
    return currentLevel + increments * q;
}

float InitializeChallengeSystem::EaseLevelIncrement(float level, float startValue, float deltaValue, float endLevel) {
    return EasedStep(level / (endLevel * 0.5f), startValue, deltaValue);
}

void InitializeChallengeSystem::Initialize() {
    GameContext& game = *_contexts.game;
    ILevelProvider* provider = game.hasLevelProvider() ? game.levelProvider().Value : nullptr;
    auto* challengeProvider = dynamic_cast<IChallengeLevelProvider*>(provider);
    // A missing provider also ends here, even when there are no challenges to create.
    if (challengeProvider == nullptr) throw std::bad_cast();
    _count = game.hasChallengeCount() ? game.challengeCount().Value : 0;
    if (_count <= 0) return;
    if (!_contexts.config->hasChallengeConfig() || _contexts.config->challengeConfig().value == nullptr)
        throw std::logic_error("InitializeChallengeSystem: the challenge settings are not loaded");
    const IChallengeConfig& config = *_contexts.config->challengeConfig().value;

    // The order fixes the indices of `values` below: unlock level, cost, reward.
    Series series[] = {
        MakeSeries(config.RemoteUnlockLevels(), "unlock level", config.LevelIncrement(), config.EndLevelIncrement()),
        MakeSeries(config.RemoteCosts(), "cost", config.CostIncrement(), config.EndCostIncrement()),
        MakeSeries(config.RemoteRewards(), "reward", config.RewardIncrement(), config.EndRewardIncrement()),
    };
    for (int level = 0; level < _count; ++level) {
        int values[3] = {};
        for (int i = 0; i < 3; ++i) {
            Series& s = series[i];
            const int value =
                level < static_cast<int>(s.list.size())
                    ? s.list[static_cast<std::size_t>(level)]
                    : GetLevelValue(level, s.endIncrement, s.increment, s.startIncrement, s.running, s.startLevel);
            // List entries are stored too, so the first computed value continues from the last
            // listed one.
            s.running = value;
            values[i] = value;
        }
        GameEntity& entity = *game.CreateEntity();
        entity.AddChallengeLevel(level, ChallengeDifficulty::Normal);
        entity.AddChallengeUnlockLevel(values[0]);
        entity.AddChallengeCosts(values[1]);
        entity.AddChallengeReward(values[2]);
        // Comes last so that the provider receives an entity already holding its level, unlock
        // level, cost and reward.
        challengeProvider->InitializeChallenge(entity, level);
    }
}

}  // namespace corvane
