#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Saves the user data once, in the frame after it became dirty: what is dirty when the frame's systems start
// is saved when the frame ends, together with everything written during that frame. So the chain of changes
// that one event sets off over two frames (a win's stars in one frame, the counters that react to it in the
// next) reaches the storage in one save.
class BackendSystem : public ecs::IExecuteSystem, public ecs::ICleanupSystem {
    ECS_SYSTEM_NAME("BackendSystem")

public:
    explicit BackendSystem(Contexts& contexts);
    void Execute() override;
    void Cleanup() override;

private:
    bool saveDue_ = false;
};

}  // namespace corvane
