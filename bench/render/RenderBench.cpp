// The CPU time to submit one frame of the largest shipped board (its cells, blocks, ground and HUD) to a
// window backend: OpenGL, and the software renderer beside it. The game runs over the shipped data on a
// stepped clock; the frame's draw list is the render system's own. Timed: Submit (what the game's thread
// spends handing the frame over); BeginFrame (the clear) and EndFrame (the driver finishing and presenting)
// are not. The time reported is the submitting thread's CPU time, so that a machine busy with other work
// (or with the rasteriser's own threads) does not count as submit time; the wall time is a counter beside it.
// Allocations are counted over the timed part only. The backend runs Mesa's GL calls on the driver's own
// thread (its threaded dispatch), so the game's thread only queues them; `threaded:0` keeps them on the
// submitting thread, where Mesa's software rasteriser (llvmpipe, the offscreen driver here) transforms, clips
// and bins every triangle inside the draw calls, work a GPU does. BM_GlEmptyDraws and BM_GlInstancedCubes
// measure that driver work on its own (on the submitting thread). BM_SortBoardDrawList times the draw list's
// painting sort alone, over a list shaped like the board's: its cells' meshes in rows of one depth each, walked
// out of row order, and the HUD after them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "common/CountingAllocator.hpp"
#include "common/OffscreenOptions.hpp"

#include "app/AppController.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/backend/gl/GlBackend.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/Texture2D.hpp"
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

// The calling thread's CPU time in seconds.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
    double wall = 0;
    for (auto _ : state) {
        window.BeginFrame(list.screenWidth, list.screenHeight, engine::Color::black());
        const long long before = g_allocations.load();
        const auto start = Clock::now();
        const double cpuStart = ThreadSeconds();
        window.Submit(list);
        const double cpuEnd = ThreadSeconds();
        const auto end = Clock::now();
        allocations += g_allocations.load() - before;
        window.EndFrame();
        wall += std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(cpuEnd - cpuStart);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["wall us"] = wall * 1e6 / frames;
}

engine::sdl::SdlOptions Offscreen() { return bench::OffscreenOptions(); }

// The driver's calls on a thread of their own (Mesa's threaded dispatch, what the backend asks for) or on
// the calling thread, as the environment chooses when a context is made.
class DriverThread {
public:
    explicit DriverThread(bool threaded) { setenv("mesa_glthread", threaded ? "true" : "false", 1); }
    ~DriverThread() { unsetenv("mesa_glthread"); }
    DriverThread(const DriverThread&) = delete;
    DriverThread& operator=(const DriverThread&) = delete;
};

void BM_SubmitBoardFrameGl(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("corvane-bench-render-" + std::to_string(::getpid()));
    engine::StaticReset::RunAll();
    std::string error;
    const DriverThread driver(state.range(0) != 0);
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

// Times Submit of a hand-made list through a fresh offscreen GL window; the driver's share of a frame.
template <class Fill>
void SubmitListGl(benchmark::State& state, Fill fill) {
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(false);
    engine::Screen::SetSize(540, 960);
    std::string error;
    const DriverThread driver(false);
    auto window = engine::gl::GlBackend::Create(Offscreen(), false, error);
    if (!window) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    engine::DrawList list;
    list.screenWidth = 540;
    list.screenHeight = 960;
    fill(list);
    for (int i = 0; i < 3; ++i) {  // uploads done
        window->BeginFrame(list.screenWidth, list.screenHeight, engine::Color::black());
        window->Submit(list);
        window->EndFrame();
    }
    for (auto _ : state) {
        window->BeginFrame(list.screenWidth, list.screenHeight, engine::Color::black());
        const double start = ThreadSeconds();
        window->Submit(list);
        state.SetIterationTime(ThreadSeconds() - start);
        window->EndFrame();
    }
    state.counters["draw calls"] = window->drawCalls();
    window.reset();
    engine::StaticReset::RunAll();
}

// N screen-space quads of no area, each on another texture than the one before, so each is a draw call of
// its own that the driver sets up and then rejects: what a draw call costs before any of its pixels.
void BM_GlEmptyDraws(benchmark::State& state) {
    engine::Texture2D a(2, 2, engine::Color32(255, 0, 0, 255)), b(2, 2, engine::Color32(0, 0, 255, 255));
    SubmitListGl(state, [&](engine::DrawList& list) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::DrawCommand c;
            c.kind = engine::DrawKind::Rect;
            c.texture = i % 2 ? &a : &b;
            const engine::Vector3 at(10.0f + static_cast<float>(i), 10, 0);
            c.corners = {at, at, at, at};
            list.Add(c);
        }
    });
}

// N lit cubes of one mesh seen through a camera, one instanced call: what the driver spends transforming,
// clipping and binning their triangles grows with N, the calls do not.
void BM_GlInstancedCubes(benchmark::State& state) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-.4f, -.4f, -.4f},
                       {-.4f, .4f, -.4f},
                       {.4f, .4f, -.4f},
                       {.4f, -.4f, -.4f},
                       {-.4f, -.4f, .4f},
                       {-.4f, .4f, .4f},
                       {.4f, .4f, .4f},
                       {.4f, -.4f, .4f}});
    mesh->SetTriangles(
        {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1, 3, 2, 6, 3, 6, 7, 1, 5, 6, 1, 6, 2, 0, 3, 7, 0, 7, 4});
    mesh->SetNormals(std::vector<engine::Vector3>(8, engine::Vector3(0, 0, -1)));
    SubmitListGl(state, [&](engine::DrawList& list) {
        engine::CameraView view;
        view.position = {0, 0, -20};
        view.rotation = engine::Quaternion::identity();
        view.pixelRect = engine::Rect(0, 0, 540, 960);
        list.AddCamera(view);
        for (int i = 0; i < state.range(0); ++i) {
            auto* o = engine::GameObject::Create("Cube");
            o->transform().SetPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 7.0f, 0});
            engine::DrawCommand c;
            c.kind = engine::DrawKind::Mesh;
            c.camera = 0;
            c.mesh = mesh.get();
            c.transform = &o->transform();
            c.depth = 20;
            list.Add(c);
        }
    });
}

void BM_SortBoardDrawList(benchmark::State& state) {
    // Many walks, taken in turn: the same walk every time would let the branch predictor learn its order.
    constexpr int kMeshes = 135, kRows = 20, kHud = 26, kWalks = 64;
    std::vector<std::vector<engine::DrawCommand>> walks(kWalks);
    std::uint32_t seed = 7;
    for (std::vector<engine::DrawCommand>& walk : walks) {
        for (int i = 0; i < kMeshes; ++i) {
            seed = seed * 1664525u + 1013904223u;
            engine::DrawCommand c;
            c.kind = engine::DrawKind::Mesh;
            c.camera = 0;
            c.layer = i < 2 ? i - 2 : 0;
            c.depth = 10.0f + 0.25f * static_cast<float>((seed >> 8) % kRows);
            walk.push_back(c);
        }
        for (int i = 0; i < kHud; ++i) {
            engine::DrawCommand c;
            c.layer = i / 8;
            walk.push_back(c);
        }
    }
    engine::DrawList list;
    std::size_t next = 0;
    for (auto _ : state) {
        list.Clear();
        for (const engine::DrawCommand& c : walks[next++ % kWalks]) list.Add(c);
        const auto start = std::chrono::steady_clock::now();
        list.Sort();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["commands"] = kMeshes + kHud;
}

}  // namespace

BENCHMARK(BM_SortBoardDrawList)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlEmptyDraws)->UseManualTime()->Arg(1)->Arg(16)->Arg(64)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlInstancedCubes)
    ->UseManualTime()
    ->Arg(1)
    ->Arg(20)
    ->Arg(140)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitBoardFrameGl)
    ->UseManualTime()
    ->ArgName("threaded")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitBoardFrameSoftware)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
