/*
 * Carries out level starts with two kinds of index. The logical index comes from the request, can
 * run past the authored levels and feeds the reuse flag and the play record; ConvertLevelIndex
 * turns it into the authored index that CurrentLevel and the level provider receive. Orders for
 * repeat cycles are generated on first use and kept in _shuffledLevelOrder.
 */
#include "level/StartLevelSystem.hpp"

#include <algorithm>
#include <string>

#include "app/gameswitcher/GameSwitcherService.hpp"
#include "level/GameSwitcherStartLevelParameter.hpp"
#include "level/ILevelProvider.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/helpers/IListExtensions.hpp"
#include "services/random/RandomService.hpp"

namespace corvane {

StartLevelSystem::StartLevelSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::StartLevel().Added()), _contexts(contexts) {}

void StartLevelSystem::Initialize() {
    std::shared_ptr<GameSwitcherStartLevelParameter> parameter;
    if (GameSwitcherService* switcher = GameSwitcherService::Instance())
        parameter = switcher->GetParameter<GameSwitcherStartLevelParameter>();
    // The parameter counts levels from 1 and requests count from 0, so level 5 asks for index 4.
    if (parameter)
        LevelService::StartLevel(parameter->Level - 1);
    else
        LevelService::StartCurrentLevel();
}

bool StartLevelSystem::Filter(GameEntity& entity) {
    // CreateLevel uses the provider without a check, so no request gets through before one is set.
    return entity.hasStartLevel() && _contexts.game->hasLevelProvider();
}

void StartLevelSystem::Execute(std::vector<GameEntity*>& entities) {
    LevelService::CatchUpWithReload();
    // Marks all requests of the batch as used up, although only the last one is played.
    for (GameEntity* entity : entities) entity->isDestroyed(true);
    LevelService::CleanUp();
    GameContext& game = *_contexts.game;
    // A negative request, such as the -1 that a parameter level of 0 produces, starts the first
    // level.
    const int32_t level = std::max(entities.back()->startLevel().Value, 0);
    // Still the logical index: with 50 levels, index 50 is the first reused one.
    game.isLevelReused(level >= LevelService::LevelCount());
    LevelService::InitializeMetaData(level);
    CreateLevel(ConvertLevelIndex(level));
    // Raised once the record and CurrentLevel describe the new level, so a reaction to the flag
    // finds them ready.
    game.isTrackLevelStart(true);
    game.ReplaceTotalLevels(LevelService::Increment(game.hasTotalLevels() ? game.totalLevels().Value : 0));
}

int32_t StartLevelSystem::ConvertLevelIndex(int32_t level) {
    const int32_t count = LevelService::LevelCount();
    if (level < count) return level;
    const int32_t repeating = LevelService::RepeatingLevelCount();
    if (repeating <= 0) return std::max(count - 1, 0);  // no authored level at all: nothing to map onto
    // With 50 levels of which 35 repeat, level 90 gives m = 40, which is cycle 2 and position 5 in
    // that cycle's order.
    const int64_t m = static_cast<int64_t>(level) - count;
    const auto cycle = static_cast<int32_t>(m / repeating + 1);
    auto it = _shuffledLevelOrder.find(cycle);
    if (it == _shuffledLevelOrder.end())
        it = _shuffledLevelOrder.emplace(cycle, GenerateShuffledLevelOrder(cycle)).first;
    return it->second[static_cast<std::size_t>(m % repeating)];
}

// Expects an authored index. Type and CurrentLevel are set before the provider is called, so code
// it runs sees the new level.
void StartLevelSystem::CreateLevel(int32_t level) {
    GameContext& game = *_contexts.game;
    game.ReplaceLevelType(std::string(LevelService::NormalType));
    game.ReplaceCurrentLevel(level);
    ILevelProvider* provider = game.levelProvider().Value;
    provider->CreateLevel(level);
    provider->OnLevelStart(level);
}

std::vector<int32_t> StartLevelSystem::GenerateShuffledLevelOrder(int32_t timesCompleted) {
    const int32_t removed = LevelService::RemovedLowerLevels();
    const int32_t repeating = LevelService::RepeatingLevelCount();
    std::vector<int32_t> list;
    list.reserve(static_cast<std::size_t>(std::max(repeating, 0)));
    for (int32_t i = 0; i < repeating; ++i) list.push_back(removed + i);
    const int32_t groups = _contexts.config->level()->ShuffleGroups();
    const int32_t quotient = groups > 0 ? repeating / groups : 0;
    // With 35 repeating levels from index 15 and 2 groups the size is 17, giving chunks 15 to 31,
    // 32 to 48 and 49 alone. Shuffling stays inside a chunk, so lower levels still come earlier.
    // With no groups, or more groups than levels, the size is 1 and the order stays unshuffled.
    const int32_t chunkSize = std::max(quotient, 1);
    // The cycle number is the seed, so a cycle's order comes out the same after a restart while
    // the level counts and groups are unchanged.
    RandomService random(timesCompleted);
    std::vector<int32_t> order;
    order.reserve(list.size());
    for (auto& chunk : SplitList(list, chunkSize)) {
        IListExtensions::Shuffle(chunk, &random);
        order.insert(order.end(), chunk.begin(), chunk.end());
    }
    return order;
}

// Ten items with size 4 give chunks of 4, 4 and 2; an empty list gives none. A size of 0 would
// never advance the loop.
std::vector<std::vector<int32_t>> StartLevelSystem::SplitList(const std::vector<int32_t>& list, int32_t chunkSize) {
    if (chunkSize < 1) throw std::invalid_argument("SplitList: the chunk size must be at least 1");
    std::vector<std::vector<int32_t>> chunks;
    const auto size = static_cast<std::size_t>(chunkSize);
    for (std::size_t i = 0; i < list.size(); i += size)
        chunks.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(i),
                            list.begin() + static_cast<std::ptrdiff_t>(std::min(i + size, list.size())));
    return chunks;
}

}  // namespace corvane
