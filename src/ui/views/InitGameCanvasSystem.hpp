#pragma once

#include "ecs/ISystem.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace corvane {

class Contexts;
class SafeCanvasView;

// Instantiates the game canvas once at start: one entity with GameCanvas and SafeGameCanvas whose view is the
// canvas's content layer. The asset's load is given back at tear-down.
class InitGameCanvasSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("InitGameCanvasSystem")

public:
    explicit InitGameCanvasSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;
    void TearDown() override;

private:
    Contexts& _contexts;
    engine::AsyncOperationHandle<SafeCanvasView*> _safeGameCanvasOperationHandle;
};

}  // namespace corvane
