#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Draws the coins of a completed level into LevelEndCurrency: Min to Max inclusive, from a generator seeded
// with the completed-level count, so one count gives one amount on every device. Removes the amount when
// the level's completion ends. Without level-end settings nothing is drawn.
class LevelCompleteCurrencySystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("LevelCompleteCurrencySystem")

public:
    explicit LevelCompleteCurrencySystem(Contexts& contexts);

    // The amount for a completed-level count between the two bounds (inclusive).
    static int32_t Draw(int32_t completedLevels, int32_t min, int32_t max);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
