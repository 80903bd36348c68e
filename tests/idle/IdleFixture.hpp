#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "analytics/tracking/Tracking.hpp"
#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "idle/IdleFeature.hpp"
#include "idle/IdleService.hpp"
#include "idle/PrefabIdleConfig.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/logging/LogManager.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "services/wallet/LocalWallet.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane::idle_test {

using ::CapturingSink;
using ::RecordingProxy;

// The events of one name that the hub handed on.
inline std::vector<const RecordingProxy::Event*> Named(const RecordingProxy& proxy, const std::string& name) {
    std::vector<const RecordingProxy::Event*> found;
    for (const RecordingProxy::Event& e : proxy.events)
        if (e.name == name) found.push_back(&e);
    return found;
}

// User data and a coin wallet over a preferences store of the test's own, registered as the backend.
class IdleBackend : public IBackendFeature {
public:
    explicit IdleBackend(const std::string& name)
        : file_(std::filesystem::temp_directory_path() /
                ("corvane-idle-" + name + "-" + std::to_string(::getpid()) + ".db")) {
        std::filesystem::remove(file_);
        engine::PlayerPrefsStore::SetPath(file_.string());
        prefs_ = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData_ = std::make_unique<LocalUserData>(*prefs_);
        wallet_ = std::make_unique<LocalWallet>(*userData_, std::vector<std::string>{"GC"});
        wallet_->Initialize();
        BackendService::Instance().RegisterBackend(*this);
    }
    ~IdleBackend() override {
        engine::PlayerPrefsStore::ResetInstance();
        std::filesystem::remove(file_);
    }

    events::Event<IBackendUserData&>& UserDataInitialized() override { return initialized_; }
    IBackendUserData* UserData() const override { return userData_.get(); }
    IBackendWallet* Wallet() const override { return wallet_.get(); }
    LocalUserData& data() { return *userData_; }
    LocalWallet& wallet() { return *wallet_; }

private:
    std::filesystem::path file_;
    std::unique_ptr<StavoPlayerPrefs> prefs_;
    std::unique_ptr<LocalUserData> userData_;
    std::unique_ptr<LocalWallet> wallet_;
    events::Event<IBackendUserData&> initialized_;
};

inline std::vector<IdleBuildingConfig> Buildings(std::vector<std::size_t> levels) {
    std::vector<IdleBuildingConfig> list;
    for (std::size_t n : levels) list.push_back({std::vector<IdleBuildingLevelConfig>(n)});
    return list;
}
inline std::vector<IdleDecorationConfig> Decorations(std::vector<std::size_t> levels) {
    std::vector<IdleDecorationConfig> list;
    for (std::size_t n : levels) list.push_back({std::vector<IdleDecorationLevelConfig>(n)});
    return list;
}
inline std::vector<IdleIslandUpgradeConfig> Upgrades(std::vector<std::size_t> levels) {
    std::vector<IdleIslandUpgradeConfig> list;
    for (std::size_t n : levels) list.push_back({std::vector<IdleIslandUpgradeLevelConfig>(n)});
    return list;
}

// Two islands: island 0 opens at once with two areas (buildings of 4 levels, a decoration, an island
// upgrade), island 1 opens at 10 completed levels; a third, "coming soon". B 10, D 1.5, S 2, A = I = 1,
// cooldowns 60 s and 120 s, experience [10, 20, 40].
inline std::unique_ptr<PrefabIdleConfig> MakeConfig() {
    auto config = std::make_unique<PrefabIdleConfig>();
    IdleIslandConfig first{IdleIslandUnlockType::Level, 0, {}};
    first.Areas.push_back({Buildings({4, 4}), Decorations({3}), Upgrades({2})});
    first.Areas.push_back({Buildings({4, 1}), Decorations({3}), {}});
    IdleIslandConfig second{IdleIslandUnlockType::Level, 10, {}};
    second.Areas.push_back({Buildings({4}), Decorations({3}), {}});
    IdleIslandConfig soon{IdleIslandUnlockType::ComingSoon, 0, {}};
    soon.Areas.push_back({Buildings({4}), {}, {}});
    config->SetIdleIslands({first, second, soon});
    config->SetEconomy(10, 1.5f, 5);
    config->SetLevelMultiplierStart({{{2, 2}}, {{2}}, {{2}}});
    config->SetIslandMultiplier({1.0f, 1.0f, 1.0f});
    config->SetAreaMultiplier({1.0f, 1.0f});
    config->SetBuildingExp({5, 8});
    config->SetIdleCooldownInSeconds({60, 120});
    config->SetExperienceBase({10, 20, 40});
    config->SetIslandUnlockViews({{IdleIslandUnlockType::ComingSoon, engine::AssetReference("Idle/Soon")}});
    return config;
}

// The idle feature alone over the test's backend, a hand-set UTC clock and a recording tracking hub; each
// Frame runs its systems and then the Game cleanup, as the game's frame does.
class IdleFixture : public ::testing::Test {
protected:
    static constexpr int64_t Second = engine::TimeSpan::TicksPerSecond;

    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        engine::DateTime::SetLocalOffsetForTests(engine::TimeSpan(0));
        SetNow(engine::DateTime(2026, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks());
        contexts = &Contexts::sharedInstance();
        backend = std::make_unique<IdleBackend>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        sink = std::make_shared<CapturingSink>();
        LogManager::AddAppender(sink);
        proxy = std::make_shared<RecordingProxy>();
        tracking = std::make_unique<Tracking>(nullptr, proxy);
        Tracking::Instance = tracking.get();
        tracking->SetGdprConsent(true);
        config = MakeConfig();
    }

    void TearDown() override {
        feature.reset();
        cleanup.reset();
        Tracking::Instance = nullptr;
        tracking.reset();
        backend.reset();
        LogManager::RemoveAppender(sink);
        engine::DateTime::SetUtcNowForTests(std::nullopt);
        engine::DateTime::SetLocalOffsetForTests(std::nullopt);
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }

    void SetNow(int64_t ticks) {
        now = ticks;
        engine::DateTime::SetUtcNowForTests(engine::DateTime(ticks, engine::DateTimeKind::Utc));
    }
    void Advance(int64_t seconds) { SetNow(now + seconds * Second); }
    engine::DateTime Now() const { return engine::DateTime(now, engine::DateTimeKind::Utc); }

    // The feature is made and initialised; with `loaded` the user data counts as loaded (the first frame then
    // loads the save) and the player has `completed` levels.
    void Boot(bool loaded = true, int completed = 0) {
        contexts->config->ReplaceIdleConfig(config.get());
        if (loaded) contexts->app->isCloudSaveLoaded(true);
        feature = std::make_unique<IdleFeature>(*contexts);
        cleanup = std::make_unique<GameCleanupSystems>(*contexts);
        feature->CommitChanges();
        cleanup->CommitChanges();
        feature->Initialize();
        contexts->game->ReplaceCompletedLevels(completed);
        // The first frame loads the save and opens islands; the flags settle in the next.
        Frame();
        Frame();
    }

    void Frame() {
        feature->Execute();
        feature->Cleanup();
        cleanup->Execute();
        cleanup->Cleanup();
    }

    GameContext& game() { return *contexts->game; }
    // The captured log lines that start with `prefix`.
    std::vector<std::string> LogLines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const CapturingSink::Line& line : sink->lines)
            if (line.text.rfind(prefix, 0) == 0) found.push_back(line.text);
        return found;
    }
    GameEntity* Building(int i, int a, int b) { return game().GetEntityWithIdleBuilding(i, a, b); }
    GameEntity* Area(int i, int a) { return game().GetEntityWithIdleArea(i, a); }
    GameEntity* Island(int i) { return game().GetEntityWithIdleIsland(i); }
    int Balance() { return backend->wallet().GetBalance("GC"); }
    void Give(int coins) { backend->wallet().AddCurrency("GC", coins); }
    std::string Saved() { return backend->data().GetString(IdleService::IdleKey); }

    // Buys the next level of a building as its buy view does (the first cooldown for the very first one).
    void Buy(GameEntity* structure) {
        structure->doIdleBuyStructureUpgrade(true);
        Frame();
    }

    Contexts* contexts = nullptr;
    std::unique_ptr<IdleBackend> backend;
    std::shared_ptr<CapturingSink> sink;
    std::shared_ptr<RecordingProxy> proxy;
    std::unique_ptr<Tracking> tracking;
    std::unique_ptr<PrefabIdleConfig> config;
    std::unique_ptr<IdleFeature> feature;
    std::unique_ptr<GameCleanupSystems> cleanup;
    int64_t now = 0;
};

}  // namespace corvane::idle_test
