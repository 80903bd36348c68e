// The idle islands' frames on the shipped configuration: a frame with only the ready check to do, the two
// frames that settle and save one purchase, and loading a full save into the entities; and, in the shipped
// game, a frame of the open idle world (systems, views, the camera coasting, render walk on the null
// backend) and the opening of the world.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/CountingAllocator.hpp"
#include "common/ShippedGame.hpp"
#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/input/PointerEventData.hpp"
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

// The shipped game on its first level with the idle world open: every building bought that the coins allow,
// some areas ready.
class OpenWorldGame {
public:
    bool Start() {
        if (!shipped_.Boot("bench-idle-world")) return false;
        auto& host = engine::FrameHost::Instance();
        Contexts& contexts = Contexts::sharedInstance();
        for (int i = 0; i < 900 && !(contexts.game->hasCurrentLevel() && contexts.game->hasIdleLevel()); ++i)
            host.Step();
        if (!contexts.game->hasCurrentLevel()) return Fail("no level started");
        contexts.game->ReplaceCompletedLevels(1000);
        if (IBackendWallet* wallet = BackendService::Instance().GetWallet()) wallet->AddCurrency("GC", 1'000'000);
        host.StepFrames(3);
        for (GameEntity* b : contexts.game->GetGroup(GameMatcher::IdleBuilding()).GetEntities())
            while (b->isIdleStructureUpgradable() && b->isIdleStructureUnlockable()) {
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

    void Stop() { shipped_.Shutdown(); }

private:
    bool Fail(const char* why) {
        std::fprintf(stderr, "bench_idle: %s\n", why);
        return false;
    }

    bench::ShippedGame shipped_;
    IdleWorldView* view_ = nullptr;
};

void BM_IdleWorldFrame(benchmark::State& state) {
    OpenWorldGame game;
    if (!game.Start()) {
        state.SkipWithError("the shipped game did not reach the open idle world");
        return;
    }
    auto& host = engine::FrameHost::Instance();
    long long allocations = 0;
    long long frames = 0;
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
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(std::max<long long>(frames, 1)));
    // The bubbles whose countdown text changes once a second during the frames measured.
    int ticking = 0;
    for (IdleAreaWorldUiView* bubble : engine::GameObject::FindObjectsOfType<IdleAreaWorldUiView>())
        ticking += bubble->ticking() ? 1 : 0;
    state.counters["ticking_bubbles"] = benchmark::Counter(static_cast<double>(ticking));
    state.counters["draw_calls"] =
        benchmark::Counter(static_cast<double>(engine::RenderSystem::Instance().drawList().size()));
    state.SetLabel("null render backend");
    game.Stop();
}
BENCHMARK(BM_IdleWorldFrame)->Unit(benchmark::kMicrosecond);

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
