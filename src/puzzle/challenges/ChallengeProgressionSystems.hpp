#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace ecs {
template <class TEntity>
class Group;
}

// The systems that move a challenge through its states: available once enough normal levels are done,
// unlocked for coins, started on request as a level of type "Challenge", ended as Completed or Failed.
namespace corvane {

// Every Unavailable challenge whose unlock level the player has reached (completed levels + 1) becomes
// Available; a Hard challenge only once its Normal twin is Completed.
class ChallengeAvailableSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeAvailableSystem")

public:
    explicit ChallengeAvailableSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// An unlock request on an Available challenge takes its cost in coins and makes it Unlocked; without the coins
// the request is dropped and the challenge stays Available.
class ChallengeUnlockSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeUnlockSystem")

public:
    explicit ChallengeUnlockSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Starts the requested challenge as the level on the board: its stored play record with one more retry, the
// level type "Challenge", the challenge number as the current level, the provider's board and the level
// start. The request entities go; of several in one frame only the last counts.
class StartChallengeSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("StartChallengeSystem")

public:
    explicit StartChallengeSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

    // The number of the last request, 0 for a negative one.
    virtual int GetChallengeLevel(const std::vector<GameEntity*>& entities);
    virtual int GetChallengeLevelAfterMetaDataReplaced(int level);
    virtual void TrackLevelStart(int level);

    Contexts& _contexts;
};

// A failed challenge level: reported, and Failed unless the challenge was already Completed.
class ChallengeFailSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeFailSystem")

public:
    explicit ChallengeFailSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// A completed challenge level: reported and Completed.
class ChallengeCompleteSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeCompleteSystem")

public:
    explicit ChallengeCompleteSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Keeps the default game interface hidden while a challenge is played.
class GameUiChallengeBlockerSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("GameUiChallengeBlockerSystem")

public:
    explicit GameUiChallengeBlockerSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
