#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Turns a StartLevel request into a board: tears the previous level down, maps the logical index onto an
// authored level (a repeat beyond them goes through a shuffled order fixed per repeat cycle), prepares the
// play record and has the level provider build and start the level. The latest request of a frame wins.
class StartLevelSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("StartLevelSystem")

public:
    explicit StartLevelSystem(Contexts& contexts);

    // The start-up request: the game switch's level when one was passed, else the player's current level.
    void Initialize() override;

    int32_t ConvertLevelIndex(int32_t level);
    void CreateLevel(int32_t level);
    std::vector<int32_t> GenerateShuffledLevelOrder(int32_t timesCompleted);
    static std::vector<std::vector<int32_t>> SplitList(const std::vector<int32_t>& list, int32_t chunkSize);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::map<int32_t, std::vector<int32_t>> _shuffledLevelOrder;
};

}  // namespace corvane
