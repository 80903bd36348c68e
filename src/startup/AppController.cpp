#include "app/AppController.hpp"

#include "services/backend/BackendService.hpp"

#include <exception>

#include "app/AppPausedService.hpp"
#include "app/AppSystems.hpp"
#include "app/CorvaneService.hpp"
#include "async/Waits.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "startup/LoadingSequence.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

AppController::AppController(AppData appData) : Data(std::move(appData)) {}

AppController::~AppController() {
    if (hasLowMemoryHandler_) engine::Application::RemoveLowMemoryHandler(lowMemoryHandler_);
}

void AppController::RegisterStaticResetHooks() {
    engine::StaticReset::Register(
        "AppController.Contexts", [] { Contexts::ResetSharedInstance(); },
        engine::StaticReset::Phase::SubsystemRegistration);
    engine::StaticReset::Register(
        "AppController.EngineServices",
        [] {
            engine::Application::SetEngineAnalyticsEnabled(false);
            engine::Application::SetDeviceStatisticsEnabled(false);
        },
        engine::StaticReset::Phase::BeforeSceneLoad);
}

void AppController::OnLowMemory() { engine::Resources::UnloadUnusedAssets(); }

void AppController::Awake() {
    lowMemoryHandler_ = engine::Application::AddLowMemoryHandler(&AppController::OnLowMemory);
    hasLowMemoryHandler_ = true;
    engine::Object::DontDestroyOnLoad(&gameObject());
    contexts_ = &Contexts::sharedInstance();
    sequence_ = std::make_unique<LoadingSequence>(*contexts_, Data);
    loadingParts_ = sequence_->Retain();
    createAppSystemsLoader_ = &sequence_->Loaders().GetLoader<CreateAppSystemsLoader>();
    initAppSystemsLoader_ = &sequence_->Loaders().GetLoader<InitAppSystemsLoader>();
}

void AppController::Start() { loading_ = RunLoading(); }

async::Task<void> AppController::RunLoading() {
    engine::ObjectRef<AppController> self(this);
    try {
        co_await sequence_->Start();
    } catch (...) {
        // The sequence stays referenced: the progress display keeps updating.
        engine::Console::LogException(std::current_exception());
        co_return;
    }
    // The sequence finished inside the loader collection's own completion; it is dropped in the next frame,
    // once that call has returned.
    co_await async::Yield();
    if (self) sequence_.reset();
}

void AppController::Update() { FrameStep(); }

void AppController::FrameStep() {
    try {
        if (sequence_) sequence_->UpdateProgress();
        if (!initAppSystemsLoader_ || !initAppSystemsLoader_->IsLoaded()) return;
        CorvaneService::Instance().Update();
        AppSystems& systems = *createAppSystemsLoader_->AppSystems;
        systems.Execute();
        systems.Cleanup();
    } catch (...) {
        engine::Console::LogException(std::current_exception());
    }
}

void AppController::OnApplicationPause(bool paused) {
    if (createAppSystemsLoader_ && createAppSystemsLoader_->IsLoaded())
        createAppSystemsLoader_->AppPausedService->IsPaused(paused);
    if (paused) FrameStep();
}

void AppController::OnApplicationQuit() {
    // A phone goes to the background before it closes: quitting raises the pause first, so that whatever
    // counts time away (the lives) learns of the absence and stores it before the saves at the end.
    try {
        if (createAppSystemsLoader_ && createAppSystemsLoader_->IsLoaded() &&
            !createAppSystemsLoader_->AppPausedService->IsPaused())
            OnApplicationPause(true);
    } catch (...) {
        engine::Console::LogException(std::current_exception());
    }
    Quit();
}

void AppController::Quit() {
    // Each step of the shutdown runs even when an earlier one throws (the error goes to the engine's log), so
    // that the saves at the end are never skipped.
    auto step = [](auto&& run) {
        try {
            run();
        } catch (...) {
            engine::Console::LogException(std::current_exception());
        }
    };
    step([] { CorvaneService::Instance().Deinit(); });
    step([this] {
        if (sequence_) sequence_->Stop();
    });
    step([this] {
        if (createAppSystemsLoader_ && createAppSystemsLoader_->AppSystems)
            createAppSystemsLoader_->AppSystems->TearDown();
    });
    // What the teardown stored (the progress of a level left open, for one) is saved once more.
    step([] { BackendService::Instance().FlushOnQuit(); });
}

void AppController::OnDestroy() {
    if (hasLowMemoryHandler_) engine::Application::RemoveLowMemoryHandler(lowMemoryHandler_);
    hasLowMemoryHandler_ = false;
}

}  // namespace corvane
