#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/input/InputEntity.hpp"

namespace corvane {

// Initialises the level provider (which publishes LevelCount) at start-up and on each request after a
// change of game; hands the level back (CleanUp) when the game's systems are torn down.
class InitializeLevelProviderSystem : public ecs::ReactiveSystem<InputEntity>,
                                      public ecs::IInitializeSystem,
                                      public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("InitializeLevelProviderSystem")

public:
    explicit InitializeLevelProviderSystem(Contexts& contexts);
    void Initialize() override;
    void TearDown() override;
    void InitializeProvider();

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
