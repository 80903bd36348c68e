#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class ISkinConfig;

// Decides at each won level whether a chest popup is due after it: on normal levels only, on the
// `ChestLevelStart`-th completed level and every `ChestLevelInterval`-th after it, and only while the
// catalogue has a chest skin to win (or the settings allow chests that hold coins alone). Sets or clears the
// unique `ChestReady` flag, which the skin-aware level provider reads.
class ChestSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChestSystem")

public:
    explicit ChestSystem(Contexts& contexts);

    // Whether the level after `completedLevels` earlier ones is a chest level by the settings' sequence.
    static bool IsDue(const ISkinConfig& settings, int32_t completedLevels);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
