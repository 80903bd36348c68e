// Cost of the render walk: a scene of about 2,000 objects (world renderers and a UI tree) walked into the
// draw list every frame. The allocation counter must stay at zero in steady state.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/SpriteRenderer.hpp"

namespace {

// Raised by every call of the operator new below. The default array and nothrow forms forward to
// it and so are counted too; a direct malloc or an over-aligned new is not.
std::atomic<long> gAllocations{0};

}  // namespace

// Counting replacement of the global allocator (malloc underneath; GCC cannot see that the pair matches).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    // Relaxed order is enough: only the total matters, and no other data is published through the
    // counter.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhaustion here, so a request for zero
    // bytes asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// The count so far, for the other benchmarks of this program.
long UiBenchAllocations() { return gAllocations.load(); }

namespace {

using namespace engine;

// An unchecked downcast: valid only for objects made with CreateWith<RectTransform>, as the
// canvas, panels and widgets are.
RectTransform& RT(GameObject* o) { return static_cast<RectTransform&>(o->transform()); }

// 1 camera, 400 meshes, 400 sprites in 20 groups, and a canvas with 60 panels of 19 widgets each
// (about 2,000 objects in all).
void BuildScene() {
    // Every benchmark calls BuildScene, and the library may run a benchmark function several times
    // while it settles the iteration count, so the static reset has to come before anything is
    // created.
    StaticReset::RunAll();
    Console::SetEcho(false);
    Screen::SetSize(1080, 1920);
    auto* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 10, -30});
    cam->transform().SetEulerAngles({20, 0, 0});
    cam->AddComponent<Camera>();

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto material = std::make_shared<Material>();
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(32, 32));
    for (int g = 0; g < 20; ++g) {
        auto* group = GameObject::Create("Group");
        // A grid of 5 columns and 4 rows, 6 units apart and centred on x = 0: g = 7 gives column
        // 2, row 1, so x = 2 * 6 - 12 = 0 and z = 6.
        group->transform().SetPosition({static_cast<float>(g % 5) * 6 - 12, 0, static_cast<float>(g / 5) * 6});
        for (int i = 0; i < 20; ++i) {
            auto* m = GameObject::Create("Cell");
            m->transform().SetParent(&group->transform(), false);
            // Cells stand one unit apart in their group, 5 across and 4 deep: i = 13 lands at (3,
            // 0, 2).
            m->transform().SetLocalPosition({static_cast<float>(i % 5), 0, static_cast<float>(i / 5)});
            m->AddComponent<MeshFilter>().SetSharedMesh(mesh);
            auto& r = m->AddComponent<MeshRenderer>();
            r.SetSharedMaterial(material);
            MaterialPropertyBlock block;
            // All cells share one mesh and one material; only this block tells them apart. Red
            // cycles through ten values, so i = 13 gets 0.3.
            block.SetColor("_BaseColor", Color(0.1f * static_cast<float>(i % 10), 0.5f, 0.5f));
            r.SetPropertyBlock(block);
            m->AddComponent<BoxCollider>();
            auto* s = GameObject::Create("Token");
            s->transform().SetParent(&m->transform(), false);
            s->transform().SetLocalPosition({0, 1, 0});
            s->AddComponent<SpriteRenderer>().SetSprite(sprite);
        }
    }

    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    for (int p = 0; p < 60; ++p) {
        auto* panel = GameObject::CreateWith<RectTransform>("Panel");
        panel->transform().SetParent(&canvasObject->transform(), false);
        RT(panel).SetSizeDelta({1000, 100});
        // Panels are 100 high but only 30 apart, from y = -900 to 870, so neighbours overlap.
        RT(panel).SetAnchoredPosition({0, static_cast<float>(p) * 30 - 900});
        panel->AddComponent<Image>();
        panel->AddComponent<CanvasGroup>().SetAlpha(0.9f);
        for (int w = 0; w < 18; ++w) {
            auto* widget = GameObject::CreateWith<RectTransform>("Widget");
            widget->transform().SetParent(&panel->transform(), false);
            RT(widget).SetSizeDelta({50, 50});
            // Widgets 50 wide at a step of 55 leave gaps of 5. Their centres run from -470 to 465,
            // which keeps them inside the 1000-wide panel.
            RT(widget).SetAnchoredPosition({static_cast<float>(w) * 55 - 470, 0});
            // Of the 18 widgets, 6 (w = 0, 3, ... 15) are rich text and 12 are images: 360 and 720
            // over the 60 panels.
            if (w % 3 == 0)
                widget->AddComponent<Text>().SetText("<b>12</b>");
            else
                widget->AddComponent<Image>();
        }
    }
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void BM_BuildDrawList(benchmark::State& state) {
    BuildScene();
    auto& render = RenderSystem::Instance();
    DrawList list;
    render.BuildDrawList(list);  // warm the buffers
    // Read after the warm-up build, so the first growth of the list is not charged to the measured
    // frames.
    long before = gAllocations.load();
    for (auto _ : state) {
        render.BuildDrawList(list);
        // Makes the result count as used, so the optimizer cannot drop the work that produced it.
        benchmark::DoNotOptimize(list.commands().data());
    }
    long allocations = gAllocations.load() - before;  // before the counters below allocate
    state.counters["objects"] = static_cast<double>(GameObject::All().size());
    state.counters["commands"] = static_cast<double>(list.size());
    // An average over all iterations: 5 stray allocations in 1,000 frames show as 0.005, not as
    // zero.
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The whole render slot: canvas update, walk, and the null backend's copy.
void BM_RenderFrame(benchmark::State& state) {
    BuildScene();
    auto& render = RenderSystem::Instance();
    // One unmeasured frame first, so that one-time allocations stay out of the count.
    render.RenderFrame();
    long before = gAllocations.load();
    for (auto _ : state) render.RenderFrame();
    long allocations = gAllocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// One pointer press and release through the event system over the same scene.
void BM_PointerTap(benchmark::State& state) {
    BuildScene();
    // Set by the scene just built, whose last object carries the EventSystem; fetch it only after
    // BuildScene.
    auto* events = EventSystem::current();
    // An unmeasured tap at the centre of the 1080 x 1920 screen. Each press is paired with a
    // release, so every iteration starts with the pointer up.
    events->PointerDown({540, 960});
    events->PointerUp({540, 960});
    long before = gAllocations.load();
    for (auto _ : state) {
        events->PointerDown({540, 960});
        events->PointerUp({540, 960});
    }
    long allocations = gAllocations.load() - before;
    state.counters["allocs/tap"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerTap)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main for the whole program; other benchmark sources linked into it only register
// themselves.
BENCHMARK_MAIN();
