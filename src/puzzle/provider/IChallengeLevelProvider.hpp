#pragma once

namespace corvane {

class GameEntity;

// The challenge feature's calls on a level provider that also builds challenge levels.
class IChallengeLevelProvider {
public:
    virtual ~IChallengeLevelProvider() = default;

    // Gives a challenge entity of the challenge list the data of challenge level `level`.
    virtual void InitializeChallenge(GameEntity& entity, int level) = 0;
    // Builds the entities of challenge level `level`.
    virtual void CreateChallenge(int level) = 0;

protected:
    IChallengeLevelProvider() = default;
    IChallengeLevelProvider(const IChallengeLevelProvider&) = default;
    IChallengeLevelProvider& operator=(const IChallengeLevelProvider&) = default;
};

}  // namespace corvane
