// The idle islands' frames on the shipped configuration: a frame with only the ready check to do, the two
// frames that settle and save one purchase, and loading a full save into the entities; and, in the shipped
// game, a frame of the open idle world (systems, views, the camera coasting, the render walk and its submit
// through the OpenGL backend on SDL's offscreen driver, or the null backend where no context can be made)
// and the opening of the world.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "common/CountingAllocator.hpp"
#include "common/OffscreenOptions.hpp"
#include "common/ShippedGame.hpp"
#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/backend/gl/GlBackend.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "idle/IdleFeature.hpp"
#include "idle/IdleSaveSystems.hpp"
#include "idle/IdleService.hpp"
#include "idle/PlayerIdleLevelSave.hpp"
#include "idle/PrefabIdleConfig.hpp"
#include "idle/views/IdleAreaWorldUiView.hpp"
#include "idle/views/IdleWorldView.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "services/wallet/LocalWallet.hpp"

namespace {

using namespace corvane;

class Backend : public IBackendFeature {
public:
    explicit Backend(const std::string& name)
        : file_(std::filesystem::temp_directory_path() /
                ("corvane-bench-idle-" + name + "-" + std::to_string(::getpid()) + ".db")) {
        std::filesystem::remove(file_);
        engine::PlayerPrefsStore::SetPath(file_.string());
        prefs_ = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData_ = std::make_unique<LocalUserData>(*prefs_);
        wallet_ = std::make_unique<LocalWallet>(*userData_, std::vector<std::string>{"GC"});
        wallet_->Initialize();
        BackendService::Instance().RegisterBackend(*this);
    }
    ~Backend() override {
        engine::PlayerPrefsStore::ResetInstance();
        std::filesystem::remove(file_);
    }
    events::Event<IBackendUserData&>& UserDataInitialized() override { return initialized_; }
    IBackendUserData* UserData() const override { return userData_.get(); }
    IBackendWallet* Wallet() const override { return wallet_.get(); }
    LocalWallet& wallet() { return *wallet_; }
    LocalUserData& data() { return *userData_; }

private:
    std::filesystem::path file_;
    std::unique_ptr<StavoPlayerPrefs> prefs_;
    std::unique_ptr<LocalUserData> userData_;
    std::unique_ptr<LocalWallet> wallet_;
    events::Event<IBackendUserData&> initialized_;
};

// The idle feature over the shipped islands, with every island open and the flags settled.
struct IdleWorld {
    explicit IdleWorld(const std::string& name) {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::DateTime::SetUtcNowForTests(engine::DateTime(2026, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        contexts = &Contexts::sharedInstance();
        backend = std::make_unique<Backend>(name);
        std::ifstream in(std::filesystem::path(CORVANE_SOURCE_DIR) / "data/addressables/configs/QorIdleConfig.json");
        std::stringstream text;
        text << in.rdbuf();
        PrefabIdleConfig::Read(config, nlohmann::json::parse(text.str()));
        contexts->config->ReplaceIdleConfig(&config);
        contexts->app->isCloudSaveLoaded(true);
        feature = std::make_unique<IdleFeature>(*contexts);
        cleanup = std::make_unique<GameCleanupSystems>(*contexts);
        feature->CommitChanges();
        cleanup->CommitChanges();
        feature->Initialize();
        contexts->game->ReplaceCompletedLevels(1000);
        for (int i = 0; i < 4; ++i) Frame();
    }
    ~IdleWorld() {
        feature.reset();
        cleanup.reset();
        backend.reset();
        engine::DateTime::SetUtcNowForTests(std::nullopt);
        engine::StaticReset::RunAll();
    }
    void Frame() {
        feature->Execute();
        feature->Cleanup();
        cleanup->Execute();
        cleanup->Cleanup();
    }

    Contexts* contexts = nullptr;
    std::unique_ptr<Backend> backend;
    PrefabIdleConfig config;
    std::unique_ptr<IdleFeature> feature;
    std::unique_ptr<GameCleanupSystems> cleanup;
};

void Allocations(benchmark::State& state, long long before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
}

void BM_IdleSystemsFrame(benchmark::State& state) {
    IdleWorld world("frame");
    // Some areas earning, so the ready check has times to compare.
    world.backend->wallet().AddCurrency("GC", 1000);
    for (GameEntity* b : world.contexts->game->GetGroup(GameMatcher::IdleBuilding()).GetEntities()) {
        if (!b->isIdleStructureUpgradable()) continue;
        b->doIdleBuyStructureUpgrade(true);
        world.Frame();
    }
    for (int i = 0; i < 3; ++i) world.Frame();
    const long long before = g_allocations.load();
    for (auto _ : state) world.Frame();
    Allocations(state, before);
}
BENCHMARK(BM_IdleSystemsFrame);

void BM_IdlePurchaseFrame(benchmark::State& state) {
    IdleWorld world("purchase");
    std::vector<GameEntity*> buildings = world.contexts->game->GetGroup(GameMatcher::IdleBuilding()).GetEntities();
    std::size_t next = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        state.PauseTiming();
        world.backend->wallet().AddCurrency("GC", 1'000'000);
        GameEntity* building = nullptr;
        for (std::size_t tries = 0; tries < buildings.size() && building == nullptr; ++tries) {
            GameEntity* candidate = buildings[next++ % buildings.size()];
            if (candidate->isIdleStructureUpgradable()) building = candidate;
        }
        if (building == nullptr) {
            // Everything bought: start the buildings again from level 0.
            for (GameEntity* b : buildings) b->ReplaceIdleStructureLevel(0);
            world.Frame();
            world.Frame();
            building = buildings.front();
        }
        building->doIdleBuyStructureUpgrade(true);
        state.ResumeTiming();
        world.Frame();  // settles the purchase
        world.Frame();  // the writers save it
    }
    Allocations(state, before);
}
BENCHMARK(BM_IdlePurchaseFrame);

void BM_IdleLoadFullSave(benchmark::State& state) {
    IdleWorld world("load");
    PlayerIdleLevelSave save;
    const engine::DateTime now = engine::DateTime::UtcNow();
    for (GameEntity* e : world.contexts->game->GetGroup(GameMatcher::IdleBuilding()).GetEntities())
        save.SetBuildingLevel(e->idleBuilding().IslandIndex, e->idleBuilding().AreaIndex,
                              e->idleBuilding().BuildingIndex, e->idleStructureMaxLevel().Value);
    for (GameEntity* e : world.contexts->game->GetGroup(GameMatcher::IdleDecoration()).GetEntities()) {
        save.SetDecorationLevel(e->idleDecoration().IslandIndex, e->idleDecoration().AreaIndex,
                                e->idleDecoration().DecorationIndex, 1);
        save.SetDecorationAdsWatched(e->idleDecoration().AreaIndex, e->idleDecoration().DecorationIndex, 3);
    }
    for (GameEntity* e : world.contexts->game->GetGroup(GameMatcher::IdleArea()).GetEntities()) {
        save.SetAreaLastCollected(e->idleArea().AreaIndex, now);
        save.SetIslandAreaLastCollected(e->idleArea().IslandIndex, e->idleArea().AreaIndex, now);
    }
    for (int i = 0; i < 3; ++i) save.SetIslandUnlocked(i, true);
    world.backend->data().SetString(IdleService::IdleKey, save.ToJson(), true);
    for (auto _ : state) {
        IdleUserDataLoadedSystem::LoadIdle(*world.contexts);
        world.Frame();  // the level configurations, gains and flags that follow the load
    }
}
BENCHMARK(BM_IdleLoadFullSave);

// An OpenGL window on SDL's offscreen driver; null (with the driver's reason in `error`) where no context
// can be made.
std::unique_ptr<engine::gl::GlBackend> OffscreenGl(std::string& error) {
    return engine::gl::GlBackend::Create(bench::OffscreenOptions(), false, error);
}

// The shipped game on its first level with the idle world open: every building bought that the coins allow
// (or none), some areas ready. Painted by `window` when one is given, by the null backend otherwise.
class OpenWorldGame {
public:
    explicit OpenWorldGame(std::unique_ptr<engine::gl::GlBackend> window = nullptr) : window_(std::move(window)) {}

    bool Start(bool buildAll = true) {
        if (!shipped_.Boot("bench-idle-world")) return false;
        if (window_) window_->Install();
        auto& host = engine::FrameHost::Instance();
        Contexts& contexts = Contexts::sharedInstance();
        for (int i = 0; i < 900 && !(contexts.game->hasCurrentLevel() && contexts.game->hasIdleLevel()); ++i)
            host.Step();
        if (!contexts.game->hasCurrentLevel()) return Fail("no level started");
        contexts.game->ReplaceCompletedLevels(1000);
        if (IBackendWallet* wallet = BackendService::Instance().GetWallet()) wallet->AddCurrency("GC", 1'000'000);
        host.StepFrames(3);
        for (GameEntity* b : contexts.game->GetGroup(GameMatcher::IdleBuilding()).GetEntities())
            while (buildAll && b->isIdleStructureUpgradable() && b->isIdleStructureUnlockable()) {
                b->doIdleBuyStructureUpgrade(true);
                host.StepFrames(2);
            }
        if (!Open()) return Fail("the idle world did not open");
        view_ = engine::GameObject::FindObjectOfType<IdleWorldView>();
        if (view_ == nullptr) return Fail("no world view");
        // Ten seconds in: what the opening leaves to end once (its shows, the first writes of the session's
        // preference keys, the entities that go with them) is over, so the frames measured are steady ones.
        host.StepFrames(600);
        return true;
    }

    bool Open() {
        Contexts& contexts = Contexts::sharedInstance();
        contexts.game->CreateEntity()->isIdleOpenWorld(true);
        for (int i = 0; i < 30 && !(contexts.game->isIdleWorld() && !contexts.app->isAsyncLoading()); ++i)
            engine::FrameHost::Instance().Step();
        return contexts.game->isIdleWorld();
    }
    bool Close() {
        Contexts& contexts = Contexts::sharedInstance();
        contexts.game->CreateEntity()->isIdleCloseWorld(true);
        for (int i = 0; i < 30 && (contexts.game->isIdleWorld() || contexts.game->hasIdleRevertProperties()); ++i)
            engine::FrameHost::Instance().Step();
        return !contexts.game->isIdleWorld();
    }

    // A fast swipe let go: the camera coasts for a second or two.
    void Fling(float direction) {
        engine::PointerEventData data;
        data.position = {540, 960};
        view_->OnBeginDrag(data);
        data.delta = {40 * direction, 0};
        data.position += data.delta;
        view_->OnDrag(data);
        view_->OnEndDrag(data);
    }

    // The backend goes first, as it listens to the meshes and textures the shutdown frees.
    void Stop() {
        window_.reset();
        shipped_.Shutdown();
    }

    engine::gl::GlBackend* window() const { return window_.get(); }

private:
    bool Fail(const char* why) {
        std::fprintf(stderr, "bench_idle: %s\n", why);
        return false;
    }

    std::unique_ptr<engine::gl::GlBackend> window_;
    bench::ShippedGame shipped_;
    IdleWorldView* view_ = nullptr;
};

// What the last frame's draw list holds: its items, the mesh items among them, the distinct meshes, the
// distinct (mesh, texture, mirrored) triples, which the GL backend draws in one instanced call each, and the
// world's visible quads (world text and images, drawn far to near in runs of one texture: the bubbles' cards,
// fills and texts, whose draw calls go with the areas earning, not with the structures).
void DrawListCounters(benchmark::State& state) {
    const engine::DrawList& list = engine::RenderSystem::Instance().drawList();
    std::vector<const engine::Mesh*> meshes;
    std::vector<std::tuple<const engine::Mesh*, const engine::Texture2D*, bool>> batches;
    int meshItems = 0;
    int worldQuads = 0;
    int blended = 0;  // drawn one by one in the far-to-near order, after the opaque batches
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind != engine::DrawKind::Mesh || c.mesh == nullptr || c.transform == nullptr) {
            worldQuads += c.camera >= 0 && c.color.a > 0.0f ? 1 : 0;
            continue;
        }
        ++meshItems;
        blended += c.color.a < 1.0f ? 1 : 0;
        if (std::find(meshes.begin(), meshes.end(), c.mesh) == meshes.end()) meshes.push_back(c.mesh);
        const engine::Vector3 scale = c.transform->lossyScale();
        const std::tuple<const engine::Mesh*, const engine::Texture2D*, bool> batch(c.mesh, c.texture,
                                                                                    scale.x * scale.y * scale.z < 0);
        if (std::find(batches.begin(), batches.end(), batch) == batches.end()) batches.push_back(batch);
    }
    state.counters["draw_items"] = benchmark::Counter(static_cast<double>(list.size()));
    state.counters["mesh_items"] = benchmark::Counter(static_cast<double>(meshItems));
    state.counters["meshes"] = benchmark::Counter(static_cast<double>(meshes.size()));
    state.counters["mesh_batches"] = benchmark::Counter(static_cast<double>(batches.size()));
    state.counters["blended_meshes"] = benchmark::Counter(static_cast<double>(blended));
    state.counters["world_quads"] = benchmark::Counter(static_cast<double>(worldQuads));
}

// Argument: 1 with every structure the coins allow built, 0 with only the empty lots (what the frame costs
// beyond the structures, and that the draw calls do not grow with them).
void BM_IdleWorldFrame(benchmark::State& state) {
    std::string error;
    OpenWorldGame game(OffscreenGl(error));
    const bool gl = game.window() != nullptr;
    if (!game.Start(state.range(0) != 0)) {
        state.SkipWithError("the shipped game did not reach the open idle world");
        game.Stop();
        return;
    }
    auto& host = engine::FrameHost::Instance();
    long long allocations = 0;
    long long frames = 0;
    // The draw calls of the frames measured: they change with what the coasting camera sees and with the
    // far-to-near order of the bubbles' images and texts, which end a run of quads where they alternate.
    int fewestCalls = 1 << 30, mostCalls = 0;
    float direction = 1;
    for (auto _ : state) {
        // A new fling every two seconds, to and fro along the islands.
        if (frames % 120 == 0) {
            game.Fling(direction);
            direction = -direction;
        }
        const long long before = g_allocations.load();
        host.Step(bench::ShippedGame::kFrame);
        allocations += g_allocations.load() - before;
        ++frames;
        if (gl) {
            fewestCalls = std::min(fewestCalls, game.window()->drawCalls());
            mostCalls = std::max(mostCalls, game.window()->drawCalls());
        }
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(std::max<long long>(frames, 1)));
    // The bubbles whose countdown text changes once a second during the frames measured.
    int ticking = 0;
    for (IdleAreaWorldUiView* bubble : engine::GameObject::FindObjectsOfType<IdleAreaWorldUiView>())
        ticking += bubble->ticking() ? 1 : 0;
    state.counters["ticking_bubbles"] = benchmark::Counter(static_cast<double>(ticking));
    int built = 0;
    for (GameEntity* b : Contexts::sharedInstance().game->GetGroup(GameMatcher::IdleBuilding()).GetEntities())
        built += b->hasIdleStructureLevel() && b->idleStructureLevel().Value > 0 ? 1 : 0;
    state.counters["structures_built"] = benchmark::Counter(static_cast<double>(built));
    DrawListCounters(state);
    if (gl) {
        state.counters["draw_calls"] = benchmark::Counter(static_cast<double>(mostCalls));
        state.counters["draw_calls_min"] = benchmark::Counter(static_cast<double>(fewestCalls));
        state.SetLabel("OpenGL offscreen: " + game.window()->description());
    } else {
        state.SetLabel("null render backend (no OpenGL context: " + error + ")");
    }
    game.Stop();
}
BENCHMARK(BM_IdleWorldFrame)->ArgName("built")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Closing and opening the world again: the scene, its views and the screens (pooled after the first).
void BM_IdleWorldOpen(benchmark::State& state) {
    OpenWorldGame game;
    if (!game.Start()) {
        state.SkipWithError("the shipped game did not reach the open idle world");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        game.Close();
        state.ResumeTiming();
        if (!game.Open()) state.SkipWithError("the idle world did not open again");
    }
    game.Stop();
}
BENCHMARK(BM_IdleWorldOpen)->Unit(benchmark::kMillisecond);

}  // namespace
