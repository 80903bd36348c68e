#pragma once

#include <cstddef>
#include <memory>

#include "app/AppData.hpp"
#include "async/Task.hpp"
#include "engine/Behaviour.hpp"

namespace corvane {

class Contexts;
class CreateAppSystemsLoader;
class InitAppSystemsLoader;
class LoadingSequence;

// The program's entry object. It builds the loading sequence when it is created, runs it before its first
// frame and, from the frame in which the app systems are ready, drives the per-frame loop: the framework's
// service step, then the execute and cleanup phases of the app systems. It forwards the pause state, frees
// unused assets on low memory and shuts the framework down when the application quits.
class AppController : public engine::Behaviour {
public:
    explicit AppController(AppData appData);
    ~AppController() override;

    // Registers the two start-up hooks with the engine's static-reset registry: at subsystem registration
    // the shared contexts are dropped; before the first scene the engine's own analytics and device
    // statistics are switched off. Called once before the registry runs.
    static void RegisterStaticResetHooks();
    // Asks the engine to unload every unreferenced asset.
    static void OnLowMemory();

    AppData Data;

    LoadingSequence* Sequence() const { return sequence_.get(); }
    CreateAppSystemsLoader* CreateAppSystems() const { return createAppSystemsLoader_; }
    InitAppSystemsLoader* InitAppSystems() const { return initAppSystemsLoader_; }
    // The start task awaited before the first frame (invalid before Start).
    const async::Task<void>& LoadingTask() const { return loading_; }

    // The per-frame step (also run once more at once when the application pauses). An exception is written
    // to the engine's error log; the rest of that step is skipped and the next frame runs normally.
    void FrameStep();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    async::Task<void> RunLoading();
    void Quit();

    Contexts* contexts_ = nullptr;
    std::unique_ptr<LoadingSequence> sequence_;
    std::shared_ptr<void> loadingParts_;  // the loaders and their progress, kept for the whole run
    CreateAppSystemsLoader* createAppSystemsLoader_ = nullptr;
    InitAppSystemsLoader* initAppSystemsLoader_ = nullptr;
    async::Task<void> loading_;
    std::size_t lowMemoryHandler_ = 0;
    bool hasLowMemoryHandler_ = false;
};

}  // namespace corvane
