#pragma once

#include "ecs/ISystem.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace corvane {
class Contexts;
}

namespace Qor {

// Loads the game's idle configuration (QorIdleConfigRef of the QorIdle catalog) and stores it in the Config
// context, before any idle system initialises. It also checks the configuration against the Idle catalog
// (a building look per level look and the empty lot, an island asset per island); a breach is an error that
// stops the game's start, naming the catalog member and the index. The load handle is kept.
class InitializeIdleFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("Qor.InitializeIdleFeatureSystem")

public:
    explicit InitializeIdleFeatureSystem(corvane::Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    corvane::Contexts& _contexts;
    engine::AsyncOperationHandle<engine::GameObject*> _handle;
};

}  // namespace Qor
