#pragma once

#include <array>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "engine/Math.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class FliptimeService;

// The flood-fill wave of a challenge tap. The tapped cell's new colour runs ring by ring over the region of
// its old colour that is connected through the four side neighbours; the whole wave is written in one pass
// (every cell's colour at once), each ring with the delay after which its views show the change, one flip
// time longer than the ring before, the flip time shortening as the wave grows. A tap on a cell that is still
// recolouring takes over only the old-colour cells whose recolour is due later than the new wave reaches them.
class SpreadSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("SpreadSystem")

public:
    explicit SpreadSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    // One ring: the cells next to `sources` that join the wave, then the next ring after them.
    void Roll(const std::vector<GameEntity*>& sources, float delay, int oldValue, FliptimeService& fliptimeService,
              bool starterSpreading);

    Contexts& _contexts;
    const std::array<engine::Vector2Int, 4> _adjacentPositions{engine::Vector2Int{0, 1}, engine::Vector2Int{1, 0},
                                                               engine::Vector2Int{0, -1}, engine::Vector2Int{-1, 0}};
};

}  // namespace corvane
