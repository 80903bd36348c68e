// The CPU time to submit one frame of the largest shipped board (its cells, blocks, ground and HUD) to a
// window backend: OpenGL, and the software renderer beside it. The game runs over the shipped data on a
// stepped clock; the frame's draw list is the render system's own. Timed: Submit (what the game's thread
// spends handing the frame over); BeginFrame (the clear) and EndFrame (the driver finishing and presenting)
// are not. Allocations are counted over the timed part only. On Mesa's software rasteriser (llvmpipe, the
// offscreen driver here) the driver runs the vertex shaders inside the draw calls on the calling thread, so
// the figure there includes work a GPU does.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "common/CountingAllocator.hpp"

#include "app/AppController.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/backend/gl/GlBackend.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/LevelImage.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/config/IQorConfig.hpp"
#include "startup/FirstScene.hpp"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

const std::string kData = std::string(CORVANE_SOURCE_DIR) + "/data";

// Boots the game painted by `window` and stands the largest shipped board, untapped; false when it cannot.
template <class Window>
bool StartGame(const std::filesystem::path& folder, Window& window) {
    AppController::RegisterStaticResetHooks();
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(false);
    window.Install();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
    engine::Application::SetDataPath(kData);
    auto& host = engine::FrameHost::Instance();
    host.SetClock(engine::FrameHost::Clock::Stepped);
    host.SetStepSeconds(1.0 / 60.0);
    auto catalogs = std::make_shared<AddressableAssetsCatalogCollection>();
    if (!catalogs->Load(kData + "/catalogs/AddressableAssetsCatalogCollection.json")) return false;
    FirstScene::Build(catalogs);
    Contexts& contexts = Contexts::sharedInstance();
    for (int i = 0; i < 600 && !(contexts.app->activeGameEntity() && contexts.game->hasCurrentLevel()); ++i)
        host.Step();
    if (!contexts.game->hasCurrentLevel()) return false;
    contexts.gameState->isStartRound(true);
    host.StepFrames(5);
    IQorConfig& config = *contexts.config->qor();
    int best = 0;
    std::size_t cells = 0;
    for (std::size_t i = 0; i < config.LevelTextures().size(); ++i) {
        const std::size_t count = LevelImage::ReadBoard(*config.LevelTextures()[i], config).cells.size();
        if (count > cells) {
            cells = count;
            best = static_cast<int>(i);
        }
    }
    LevelService::StartLevel(best);
    host.StepFrames(120);  // the board stands, every block landed
    return true;
}

void StopGame(const std::filesystem::path& folder) {
    engine::FrameHost::Instance().RequestQuit();
    engine::FrameHost::Instance().Shutdown();
    engine::PlayerPrefsStore::ResetInstance();
    engine::StaticReset::RunAll();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

template <class Window>
void SubmitFrames(benchmark::State& state, Window& window) {
    auto& host = engine::FrameHost::Instance();
    host.StepFrames(3);  // uploads done, caches warm
    const engine::DrawList& list = engine::RenderSystem::Instance().drawList();
    long long allocations = 0;
    for (auto _ : state) {
        window.BeginFrame(list.screenWidth, list.screenHeight, engine::Color::black());
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        window.Submit(list);
        const auto end = Clock::now();
        allocations += g_allocations.load() - before;
        window.EndFrame();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

engine::sdl::SdlOptions Offscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::sdl::SdlOptions options;
    options.videoDriver = "offscreen";
    options.audio = false;
    options.vsync = false;
    return options;
}

void BM_SubmitBoardFrameGl(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("corvane-bench-render-" + std::to_string(::getpid()));
    engine::StaticReset::RunAll();
    std::string error;
    auto window = engine::gl::GlBackend::Create(Offscreen(), false, error);
    if (!window) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    if (!StartGame(folder, *window)) {
        state.SkipWithError("the game did not start");
        return;
    }
    SubmitFrames(state, *window);
    state.counters["draw calls"] = window->drawCalls();
    window.reset();
    StopGame(folder);
}

void BM_SubmitBoardFrameSoftware(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("corvane-bench-render-" + std::to_string(::getpid()));
    engine::StaticReset::RunAll();
    auto options = Offscreen();
    options.software = true;
    auto window = engine::sdl::SdlBackend::Create(options);
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    if (!StartGame(folder, *window)) {
        state.SkipWithError("the game did not start");
        return;
    }
    SubmitFrames(state, *window);
    window.reset();
    StopGame(folder);
}

}  // namespace

BENCHMARK(BM_SubmitBoardFrameGl)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitBoardFrameSoftware)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
