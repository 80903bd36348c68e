/*
 * Times whole frames through an offscreen SDL window, with the clear, the submit and the present
 * all inside the measured loop. The draw list is filled once beforehand and painted unchanged in
 * each iteration, so building commands is not counted.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/world/Texture2D.hpp"

using namespace engine;

namespace {

// A board-like frame on the 1080 x 1920 screen painted into a 540 x 960 software window: `count`
// commands, a quarter textured cells from one atlas, one in fifty a short label.
void BM_PaintFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    StaticReset::RunAll();
    Console::SetEcho(false);
    Screen::SetSize(1080, 1920);
    sdl::SdlOptions options;
    options.videoDriver = "offscreen";
    options.audio = false;
    options.vsync = false;
    auto window = sdl::SdlBackend::Create(options);
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    // Commands keep only the raw pointer from get(), so this owner has to outlive the last Submit.
    auto atlas = std::make_shared<Texture2D>(64, 64, Color32(200, 120, 40));
    static const std::string labels[] = {"12", "Level 3", "Play", "+5"};
    DrawList list;
    list.screenWidth = 1080;
    list.screenHeight = 1920;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        DrawCommand c;
        // Cells fill rows of 40 at a pitch of 27: i = 85 lands in column 5, row 2, at x = 135, y =
        // 54. Forty columns span exactly 1080.
        const float x = static_cast<float>(i % 40) * 27.0f, y = static_cast<float>((i / 40) % 70) * 27.0f;
        const float s = 24.0f;
        c.corners = {Vector3{x, y, 0}, Vector3{x, y + s, 0}, Vector3{x + s, y + s, 0}, Vector3{x + s, y, 0}};
        c.color = Color(0.2f + static_cast<float>(i % 7) * 0.1f, 0.5f, 0.8f, 1);
        if (i % 4 == 0) {
            c.texture = atlas.get();
            c.uv = Rect(0.25f, 0.25f, 0.5f, 0.5f);
        }
        // Must follow the atlas branch: i = 100 matches both, so the texture set above is cleared
        // and the command becomes the label "Play".
        if (i % 50 == 0) {
            c.kind = DrawKind::Text;
            c.text = labels[(i / 50) % 4];
            c.fontSize = 20;
            c.alignment = 4;
            c.texture = nullptr;
        }
        list.Add(c);
    }
    for (auto _ : state) {
        window->BeginFrame(1080, 1920, Color::black());
        window->Submit(list);
        window->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
    window.reset();
    StaticReset::RunAll();
}

}  // namespace

BENCHMARK(BM_PaintFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
