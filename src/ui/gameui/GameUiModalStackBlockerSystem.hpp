#pragma once

#include <vector>

#include "ecs/Group.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Hides the game UI while a screen or popup is open: the system itself is a member of GameUiBlockers exactly
// while some entity has a ModalCategory and neither GameUiIgnoreModal nor Destroyed. The component is replaced
// only when the set changed.
class GameUiModalStackBlockerSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("GameUiModalStackBlockerSystem")

public:
    explicit GameUiModalStackBlockerSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    ecs::Group<GameEntity>* _group = nullptr;
};

}  // namespace corvane
