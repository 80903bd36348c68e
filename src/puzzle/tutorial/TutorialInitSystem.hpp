#pragma once

#include "ecs/ISystem.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace engine {
class GameObject;
}

namespace corvane {
class Contexts;
}

namespace Qor {

// Makes the tutorial hand from the QorTutorials catalog's TutorialViewRef when the game starts; it lives as
// long as the game (the game's teardown takes it away).
class TutorialInitSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("Qor.TutorialInitSystem")

public:
    explicit TutorialInitSystem(corvane::Contexts&) {}
    void Initialize() override;
    void TearDown() override;

private:
    engine::AsyncOperationHandle<engine::GameObject*> _handle;
    engine::GameObject* _view = nullptr;
};

}  // namespace Qor
