#pragma once

namespace corvane {

class GameContext;
class GameEntity;

// Finds the challenge being played. Every caller copes with none: the number may name no challenge.
class ChallengeEntities {
public:
    // The level on the board is a challenge (the level type "Challenge").
    static bool IsChallengeLevel(GameContext& game);
    // The challenge with the current level's number and the current difficulty (Normal without one), or null.
    static GameEntity* Current(GameContext& game);
    // The running challenge when a challenge level is on the board and the challenge is of the mode `type`.
    static GameEntity* CurrentOfType(GameContext& game, const char* type);
};

}  // namespace corvane
