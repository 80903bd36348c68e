#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/AppController.hpp"
#include "app/AppData.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"

namespace {

const std::string kData = std::string(CORVANE_SOURCE_DIR) + "/data";

std::filesystem::path FreshPrefs() {
    const auto dir = std::filesystem::temp_directory_path() / ("corvane-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return file;
}

// A fresh process state with the first scene built; the entry object's creation runs the sequence's constructor.
corvane::AppController& BuildScene() {
    corvane::AppController::RegisterStaticResetHooks();
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(false);
    engine::Console::StartCapture();
    engine::PlayerPrefsStore::SetPath(FreshPrefs());
    engine::Application::SetDataPath(kData);
    corvane::AppData data;
    data.AddressableAssetsCatalogCollection = std::make_shared<corvane::AddressableAssetsCatalogCollection>();
    data.AddressableAssetsCatalogCollection->Load(kData + "/catalogs/AddressableAssetsCatalogCollection.json");
    data.FirstLoadingScreen = engine::GameObject::Create("FirstLoadingScreen");
    return engine::GameObject::Create("AppController")->AddComponent<corvane::AppController>(data);
}

bool LoadingFinished() {
    const auto lines = engine::Console::Captured(engine::LogChannel::Log);
    return std::find(lines.begin(), lines.end(), "Loading finished.") != lines.end();
}

int StepUntilLoaded() {
    int frames = 0;
    while (!LoadingFinished() && frames < 1000) {
        engine::FrameHost::Instance().Step();
        ++frames;
    }
    return frames;
}

void TearDownScene() {
    engine::FrameHost::Instance().RequestQuit();
    engine::FrameHost::Instance().Shutdown();
    engine::PlayerPrefsStore::ResetInstance();
    engine::StaticReset::RunAll();
}

// From the first scene to "Loading finished.": every loader, the app systems' construction and first frames,
// the configuration loads and the first game switch request. Frames are stepped without pacing.
void BM_StartupToLoadingFinished(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        BuildScene();
        frames = StepUntilLoaded();
        state.PauseTiming();
        TearDownScene();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToLoadingFinished)->Unit(benchmark::kMillisecond);

// One frame of the entry object once loading has finished and the game is active.
void BM_FrameAfterLoading(benchmark::State& state) {
    BuildScene();
    StepUntilLoaded();
    engine::FrameHost::Instance().StepFrames(10);
    for (auto _ : state) engine::FrameHost::Instance().Step();
    TearDownScene();
}
BENCHMARK(BM_FrameAfterLoading)->Unit(benchmark::kMicrosecond);

}  // namespace
