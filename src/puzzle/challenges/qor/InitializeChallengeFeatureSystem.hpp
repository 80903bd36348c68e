#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"
#include "puzzle/ConfigAssetLoader.hpp"

namespace Qor {

// Loads the game's challenge and lives settings into the Config context and makes the challenge HUD once.
class InitializeChallengeFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("Qor.InitializeChallengeFeatureSystem")

public:
    explicit InitializeChallengeFeatureSystem(corvane::Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    corvane::Contexts& _contexts;
    // Keeps the settings asset loaded for the game's life.
    corvane::ConfigAssetLoader _loader;
};

}  // namespace Qor
