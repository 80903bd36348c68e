#pragma once

#include "ecs/ISystem.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace corvane {

class Contexts;
class SafeCanvasView;

// Instantiates the app canvas once at start and publishes its three layers as the views of the AppCanvas,
// AppUnsafeBackgroundCanvas and AppUnsafeForegroundCanvas entities (the layers are not linked). The asset's
// load is given back at tear-down.
class InitAppCanvasSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("InitAppCanvasSystem")

public:
    explicit InitAppCanvasSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;
    void TearDown() override;

private:
    Contexts& _contexts;
    engine::AsyncOperationHandle<SafeCanvasView*> _safeAppCanvasOperationHandle;
};

}  // namespace corvane
