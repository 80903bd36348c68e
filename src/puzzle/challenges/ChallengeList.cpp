/*
 * Answers questions about the challenge entities: which ones belong to a difficulty, how many are
 * completed and which one is next. Nothing is cached; each call reads the entities or the list it
 * is given, so results follow the current states.
 */
#include "puzzle/challenges/ChallengeList.hpp"

#include <algorithm>

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/IChallengeConfig.hpp"

namespace corvane {

void ChallengeList::OfDifficulty(GameContext& game, ChallengeDifficulty difficulty, std::vector<GameEntity*>& out) {
    out.clear();
    // The group guarantees only an unlock level, so the challenge level is checked before it is
    // read.
    for (GameEntity* entity : game.GetGroup(GameMatcher::ChallengeUnlockLevel()).GetEntities())
        if (entity->hasChallengeLevel() && entity->challengeLevel().Difficulty == difficulty) out.push_back(entity);
    std::stable_sort(out.begin(), out.end(), [](const GameEntity* a, const GameEntity* b) {
        return a->challengeUnlockLevel().Value < b->challengeUnlockLevel().Value;
    });
}

ChallengeState ChallengeList::StateOf(const GameEntity& challenge) {
    return challenge.hasChallengeState() ? challenge.challengeState().Value : ChallengeState::Unavailable;
}

const IChallengeConfig* ChallengeList::Config(Contexts& contexts) {
    ConfigContext& config = *contexts.config;
    return config.hasChallengeConfig() ? config.challengeConfig().value : nullptr;
}

float ChallengeList::Share(int part, int whole) {
    // Keeps a missing or zero target from causing a division by zero. Otherwise 2 of 5 gives 0.4,
    // and 7 of 5 is held at 1.
    if (whole < 1) return 0.0f;
    return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

int ChallengeList::CompletedNormal(GameContext& game) {
    int completed = 0;
    // Goes over the entities with a challenge level, so unlike OfDifficulty it also counts those
    // without an unlock level.
    for (GameEntity* entity : game.GetGroup(GameMatcher::ChallengeLevel()).GetEntities())
        if (entity->challengeLevel().Difficulty == ChallengeDifficulty::Normal &&
            StateOf(*entity) == ChallengeState::Completed)
            ++completed;
    return completed;
}

// Separate passes let the state outrank the position: Completed, Failed, Unavailable, Available
// gives index 3, and without the last entry it gives 1.
int ChallengeList::ActiveIndex(const std::vector<GameEntity*>& challenges) {
    const auto first = [&challenges](auto accepts) {
        for (std::size_t i = 0; i < challenges.size(); ++i)
            if (accepts(StateOf(*challenges[i]))) return static_cast<int>(i);
        return -1;
    };
    int found = first([](ChallengeState s) { return s == ChallengeState::Available || s == ChallengeState::Unlocked; });
    if (found < 0) found = first([](ChallengeState s) { return s == ChallengeState::Failed; });
    if (found < 0) found = first([](ChallengeState s) { return s == ChallengeState::Unavailable; });
    return found;
}

}  // namespace corvane
