#pragma once

#include "ecs/ISystem.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class Contexts;

// Makes the board camera ("Qor Camera") the game's camera and switches the App camera off while the game
// is active; the teardown switches it on again.
class InitializeCameraSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("InitializeCameraSystem")

public:
    explicit InitializeCameraSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;
    void TearDown() override;

private:
    Contexts& _contexts;
    engine::AsyncOperationHandle<engine::GameObject*> _handle;
};

}  // namespace corvane
