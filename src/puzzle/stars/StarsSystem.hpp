#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Awards the stars of a finished round, won or lost: the player's share of the board (its finish sign), in
// whole percent rounded half to even, earns one star per threshold it reaches. The level keeps the best
// result: the stored stars (of the normal level, or of the bonus level under its bonus index) only grow.
// Challenge levels earn none.
class StarsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("StarsSystem")

public:
    explicit StarsSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

    // The stars a share of the board (0 to 1) earns against thresholds in whole percent.
    static int StarsFor(float percent, const std::vector<int32_t>& thresholds);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
