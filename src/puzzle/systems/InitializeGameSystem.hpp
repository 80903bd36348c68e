#pragma once

#include <memory>

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;
class IGameConfig;
class RenderPipelineAsset;
class ScriptableQorConfig;

// The game's first initialisation step: the render pipeline, the puzzle and game configuration, a fresh Game random service seeded from the App one, and the HUD and main menu.
class InitializeGameSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeGameSystem")

public:
    explicit InitializeGameSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
    // The named resources are loaded without caching; this system keeps them alive for the game's life.
    std::shared_ptr<RenderPipelineAsset> _renderPipeline;
    std::shared_ptr<ScriptableQorConfig> _qorConfig;
    std::shared_ptr<IGameConfig> _gameConfig;
};

}  // namespace corvane
