#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace ecs {
template <class TEntity>
class Group;
}

namespace Vandrel {

// The flood-fill win check: whenever a cell's colour changes and the whole board holds one colour, play ends
// (QorRoundFinished, QorLevelFinished) and LevelComplete follows 0.1 s per unit of board height later. The
// delayed result belongs to its board: a new board or a clean-up cancels it, and it is dropped when a result
// is already set. While the board still shows more than one colour, a move in progress is over.
class CheckCompleteSystem : public ecs::ReactiveSystem<corvane::GameEntity> {
    ECS_SYSTEM_NAME("Vandrel.CheckCompleteSystem")

public:
    explicit CheckCompleteSystem(corvane::Contexts& contexts);

protected:
    bool Filter(corvane::GameEntity& entity) override;
    void Execute(std::vector<corvane::GameEntity*>& entities) override;

private:
    void EndGame();

    corvane::Contexts& _contexts;
    ecs::Group<corvane::GameEntity>& _group;
    std::vector<corvane::GameEntity*> _buffer;
};

}  // namespace Vandrel
