#pragma once

#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameEntity.hpp"

// The challenges' saves: one object per challenge number in the user data, loaded into the challenge
// entities and written back field by field as the entities change.
namespace corvane {

// Puts every challenge's saved reward flag, score and state on its entity: at initialisation (after the
// migration, so that every challenge has a state from the first frame) and whenever the cloud save is loaded
// again.
class ChallengeUserDataLoadedSystem : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("ChallengeUserDataLoadedSystem")

public:
    explicit ChallengeUserDataLoadedSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    void Load();
    Contexts& _contexts;
    std::vector<GameEntity*> _buffer;
};

// Stores the play record of the running challenge (level, type and counters as JSON) in its save.
class CurrentChallengeLevelMetaDataUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("CurrentChallengeLevelMetaDataUserDataSystem")

public:
    explicit CurrentChallengeLevelMetaDataUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    // The contexts of the last constructed instance.
    static Contexts* _contexts;
};

// Stores whether the first-completion reward was paid.
class ChallengeRewardClaimedUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeRewardClaimedUserDataSystem")

public:
    explicit ChallengeRewardClaimedUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Stores the state of Normal challenges.
class ChallengeStateUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeStateUserDataSystem")

public:
    explicit ChallengeStateUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Stores the state of Hard challenges.
class HardChallengeStateUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("HardChallengeStateUserDataSystem")

public:
    explicit HardChallengeStateUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Stores the best score.
class ChallengeScoreUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeScoreUserDataSystem")

public:
    explicit ChallengeScoreUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Stores the best moves and time of Hard challenges.
class HardChallengeScoreUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("HardChallengeScoreUserDataSystem")

public:
    explicit HardChallengeScoreUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
