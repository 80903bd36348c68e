#pragma once

// The idle world scene's open and close: "Idle World Scene" loads additively over the puzzle, which pauses
// and whose camera and light go dark, with the idle render pipeline and the three idle screens; closing
// unloads it and puts everything back. Also the open button's blockers.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/addressables/AsyncOperationHandle.hpp"
#include "engine/world/Scene.hpp"
#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class Contexts;
class RenderPipelineAsset;

// The open-world button's blockers, empty at the start.
class IdleInitializeButtonBlockersSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("IdleInitializeButtonBlockersSystem")

public:
    explicit IdleInitializeButtonBlockersSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Opens the idle world once per frame of requests. A request while the world is open, opening or closing
// (IdleRevertProperties held) is ignored, so no screen opens twice and the idle pipeline is never taken for
// the one to restore.
class IdleOpenWorldSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleOpenWorldSystem")

public:
    static constexpr const char* SceneName = "Idle World Scene";

    explicit IdleOpenWorldSystem(Contexts& contexts);
    ~IdleOpenWorldSystem() override;

protected:
    bool Filter(GameEntity& e) override { return e.isIdleOpenWorld(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void OnSceneLoaded(engine::Scene scene);
    void OnSceneUnloaded(engine::Scene scene);

    Contexts& _contexts;
    std::size_t _loadedHandler = 0;
    std::size_t _unloadedHandler = 0;
    // What IdleRevertProperties points at while the world is open.
    std::unique_ptr<engine::Scene> _revertScene = std::make_unique<engine::Scene>();
    const RenderPipelineAsset* _previousPipeline = nullptr;
    engine::AsyncOperationHandle<engine::GameObject*> _pipelineHandle;
};

class IdleCloseWorldSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleCloseWorldSystem")

public:
    static constexpr const char* SceneName = "Idle World Scene";

    explicit IdleCloseWorldSystem(Contexts& contexts);
    ~IdleCloseWorldSystem() override;

protected:
    bool Filter(GameEntity& e) override { return e.isIdleCloseWorld(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void OnSceneUnloaded(engine::Scene scene);

    Contexts& _contexts;
    std::size_t _unloadedHandler = 0;
};

// The puzzle's camera and light, switched off while the idle world shows and on again after.
void SetPuzzleCameraAndLightActive(Contexts& contexts, bool active);

}  // namespace corvane
