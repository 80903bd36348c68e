#pragma once

#include <vector>

#include "model/types/ChallengeDifficulty.hpp"
#include "model/types/ChallengeState.hpp"

namespace corvane {

class Contexts;
class GameContext;
class GameEntity;
class IChallengeConfig;

// The challenges as the challenge screens list them.
class ChallengeList {
public:
    // The challenges of `difficulty` (entities with an unlock level), ordered by unlock level; equal levels keep
    // the order of the context's group. Fills `out` (cleared first).
    static void OfDifficulty(GameContext& game, ChallengeDifficulty difficulty, std::vector<GameEntity*>& out);
    // How many Normal challenges are Completed.
    static int CompletedNormal(GameContext& game);
    // The index of the challenge the player is at: the first Available or Unlocked one, else the first Failed
    // one, else the first Unavailable one; -1 when all are Completed (or there are none).
    static int ActiveIndex(const std::vector<GameEntity*>& challenges);
    static ChallengeState StateOf(const GameEntity& challenge);
    // The challenge settings, or null before they are loaded.
    static const IChallengeConfig* Config(Contexts& contexts);
    // A share for a bar: part / whole within 0 and 1, 0 for a whole below 1.
    static float Share(int part, int whole);
};

}  // namespace corvane
