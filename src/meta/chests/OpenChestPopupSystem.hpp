#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// A tool for trying the chests out: the key Y opens the chests popup (pooled) on the game canvas.
class OpenChestPopupSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("OpenChestPopupSystem")

public:
    explicit OpenChestPopupSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

    // Creates the chests popup; what the key and the debug option do.
    static void Open(Contexts& contexts);
    // The debug option "OpenChests": the chests popup now, on the shared contexts (the game does not open it
    // by itself).
    static void RegisterDebugOptions();

private:
    Contexts& _contexts;
};

}  // namespace corvane
