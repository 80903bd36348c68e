#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Counts the time the player spends on the level while it runs and nothing covers the board; the play
// record is replaced (and so stored) once every 3 seconds of counted time.
class LevelTimerSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("LevelTimerSystem")

public:
    static constexpr int SaveInterval = 3;

    explicit LevelTimerSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
