#pragma once

#include "ecs/ISystem.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace corvane {

class CameraView;
class Contexts;

// Instantiates the app camera once at start and publishes its camera as the App context's AppCamera. The
// asset's load is given back at tear-down.
class InitAppCameraSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("InitAppCameraSystem")

public:
    explicit InitAppCameraSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;
    void TearDown() override;

private:
    Contexts& _contexts;
    engine::AsyncOperationHandle<CameraView*> _appCameraOperationHandle;
};

}  // namespace corvane
