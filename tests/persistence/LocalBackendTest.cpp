#include <functional>
#include <memory>

#include "PersistenceFixture.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "async/Scheduler.hpp"
#include "model/Contexts.hpp"
#include "services/backend/BackendAdapters.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/BackendSystem.hpp"
#include "services/backend/LocalBackend.hpp"
#include "services/backend/UserDataLoadSystem.hpp"
#include "services/backend/UserDataMigrationSystem.hpp"
#include "services/backend/UserDataService.hpp"
#include "services/migrations/PrefsToPrefsMigration.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "services/userdata/QorUserData.hpp"
#include "services/wallet/LocalWallet.hpp"
#include "startup/loaders/CreateLocalBackendLoader.hpp"
#include "startup/loaders/LocalBackendUserDataLoader.hpp"

namespace corvane {
namespace {

using testing::CountingPrefs;
using testing::FakeAppConfig;

// The earlier version's currency key, renamed as a configured migration asset.
class CurrencyRename : public PrefsToPrefsMigration {
public:
    const KeyMap* OldToNewInts() const override { return &ints; }
    const KeyMap* OldToNewFloats() const override { return nullptr; }
    const KeyMap* OldToNewStrings() const override { return nullptr; }
    void Migrate() override {
        ++runs;
        PrefsToPrefsMigration::Migrate();
    }
    KeyMap ints{{"Game.Currency", "Game.Currency.GC"}};
    int runs = 0;
};

// Runs a system as the containers do, through its execute interface.
void RunSystem(ecs::IExecuteSystem& system) { system.Execute(); }

class CountingSystem : public IUserDataSystem {
public:
    void Load() override { ++loads; }
    int loads = 0;
};

class LocalBackendLoading : public testing::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        contexts = std::make_unique<Contexts>();
        prefs = std::make_unique<CountingPrefs>(Store());
        rename = std::make_shared<CurrencyRename>();
        config.local.push_back(rename);
        UseCloudSaveLoadedAdapters(BackendService::Instance(), *contexts->app);
        BackendService::Instance().RegisterBackend(backend);
    }
    void TearDown() override {
        engine::StaticReset::RunAll();  // the service and its adapter go before the contexts
        async::Scheduler::Main().Reset();
        contexts.reset();
        PersistenceTest::TearDown();
    }
    // Pumps frames until the flag is set again; returns how many it took.
    int FramesUntilLoaded() {
        int frames = 0;
        while (!contexts->app->isCloudSaveLoaded() && frames < 10) {
            async::Scheduler::Main().Pump();
            ++frames;
        }
        return frames;
    }

    FakeAppConfig config;
    std::shared_ptr<CurrencyRename> rename;
    std::unique_ptr<Contexts> contexts;
    std::unique_ptr<CountingPrefs> prefs;
    LocalBackend backend;
};

TEST_F(LocalBackendLoading, StartUpMigratesLoadsTheWalletTwiceAndSetsTheFlag) {
    Store().SetInt("Game.Currency", 420);
    Store().Save();
    auto load = backend.LoadUserData(*prefs, &Store(), config, *contexts->app);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    BackendService& service = BackendService::Instance();
    EXPECT_EQ(service.GetUserData(), backend.GameUserData());
    EXPECT_NE(dynamic_cast<QorUserData*>(service.GetUserData()), nullptr);
    ASSERT_NE(service.GetWallet(), nullptr);
    // The first load created the balance with 0; the rename replaced it; the second load read it.
    EXPECT_EQ(service.GetWallet()->GetBalance("GC"), 420);
    EXPECT_EQ(rename->runs, 1);
    EXPECT_TRUE(contexts->app->isCloudSaveLoaded());
    EXPECT_TRUE(backend.GameUserData()->IsCloudSaveLoaded());
    EXPECT_NE(service.Adapter(), nullptr);
    // The adapter's own setting, frames later, finds the flag set.
    for (int i = 0; i < 3; ++i) {
        async::Scheduler::Main().Pump();
        EXPECT_TRUE(contexts->app->isCloudSaveLoaded());
    }
}

TEST_F(LocalBackendLoading, GameSwitchRunsTheMigrationsAgainAndReannouncesTheSave) {
    // The app systems exist before the loaders run.
    UserDataLoadSystem loadSystem(*contexts);
    UserDataMigrationSystem migrationSystem(*contexts);
    CountingSystem reader;
    UserDataService::Instance().AddSystem(reader);
    EXPECT_EQ(reader.loads, 1);
    ASSERT_TRUE(backend.LoadUserData(*prefs, &Store(), config, *contexts->app).IsCompletedSuccessfully());
    RunSystem(loadSystem);  // the start-up setting
    EXPECT_EQ(reader.loads, 2);
    async::Scheduler::Main().Pump();
    async::Scheduler::Main().Pump();
    RunSystem(loadSystem);  // the adapter's late setting found the flag set: no second load
    EXPECT_EQ(reader.loads, 2);

    // The switcher carries a switch out and removes the request; the migration system runs after it.
    contexts->app->SetRequestGameSwitch("Qor");
    RunSystem(migrationSystem);
    EXPECT_EQ(rename->runs, 1);  // a request being added is no switch
    contexts->app->RemoveRequestGameSwitch();
    Store().SetInt("Game.Currency", 5);  // left over by an earlier version, found at the switch
    RunSystem(migrationSystem);
    EXPECT_EQ(rename->runs, 2);
    EXPECT_FALSE(contexts->app->isCloudSaveLoaded());
    EXPECT_EQ(FramesUntilLoaded(), 2);  // WaitForFrame(1): clear through one more frame
    RunSystem(loadSystem);
    EXPECT_EQ(reader.loads, 3);
    RunSystem(loadSystem);  // nothing new collected
    EXPECT_EQ(reader.loads, 3);
    EXPECT_EQ(Store().GetInt("Game.Currency.GC"), 5);
}

TEST_F(LocalBackendLoading, TheBackendSystemSavesOnlyDirtyFrames) {
    BackendSystem system(*contexts);
    auto frame = [&](const std::function<void()>& during = nullptr) {
        system.Execute();
        if (during) during();
        system.Cleanup();
    };
    frame();  // nothing registered with data yet: nothing happens
    ASSERT_TRUE(backend.LoadUserData(*prefs, &Store(), config, *contexts->app).IsCompletedSuccessfully());
    const int saves = prefs->saves;
    // The first wallet load created its keys dirty; the migration's save leaves the flag to the frame.
    frame();
    const int afterFirst = prefs->saves;
    EXPECT_EQ(afterFirst, saves + 1);
    frame();
    EXPECT_EQ(prefs->saves, afterFirst);
    backend.GameUserData()->SetInt("Game.A", 1, true);
    frame();
    frame();
    EXPECT_EQ(prefs->saves, afterFirst + 1);

    // Written during a frame: saved at the end of the next one, with what that frame writes.
    frame([&] { backend.GameUserData()->SetInt("Game.B", 1, true); });
    EXPECT_EQ(prefs->saves, afterFirst + 1);
    frame([&] { backend.GameUserData()->SetInt("Game.C", 1, true); });
    EXPECT_EQ(prefs->saves, afterFirst + 2);
    EXPECT_FALSE(Store().HasPendingChanges());
    frame();
    EXPECT_EQ(prefs->saves, afterFirst + 2);
}

TEST_F(LocalBackendLoading, AFailingMigrationFailsTheLoadAndLeavesTheFlagClear) {
    class Broken : public PrefsToPrefsMigration {
    public:
        const KeyMap* OldToNewInts() const override { return nullptr; }
        const KeyMap* OldToNewFloats() const override { return nullptr; }
        const KeyMap* OldToNewStrings() const override { return nullptr; }
        void Migrate() override { throw std::runtime_error("missing game configuration"); }
    };
    config.local.push_back(std::make_shared<Broken>());
    auto load = backend.LoadUserData(*prefs, &Store(), config, *contexts->app);
    EXPECT_EQ(load.Status(), async::TaskStatus::Faulted);
    EXPECT_FALSE(contexts->app->isCloudSaveLoaded());
    EXPECT_EQ(rename->runs, 1);
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST_F(LocalBackendLoading, TheLoadersRegisterTheBackendAndWaitForTheirInputs) {
    // A new service: the backend still holds the handler of the one it was first registered with.
    BackendService::GenericStaticReload();
    CreateLocalBackendLoader create(backend, *contexts);
    LocalBackendUserDataLoader load(backend, *contexts);
    EXPECT_EQ(create.Name(), std::optional<std::string>("load_local_backend"));
    EXPECT_EQ(load.Name(), std::optional<std::string>("load_local_backend"));
    EXPECT_FALSE(create.Info().HasAfter);
    std::vector<std::string> after;
    for (const auto& ref : load.Info().After) after.push_back(ref.Name);
    EXPECT_EQ(after, (std::vector<std::string>{"CreateAppSystemsLoader", "CreateLocalBackendLoader", "ConfigLoader"}));

    PerformanceService profiler;
    LoaderCollection loaders(profiler);
    ASSERT_TRUE(create.Load(loaders).IsCompletedSuccessfully());
    EXPECT_EQ(create.Service, &BackendService::Instance());
    EXPECT_EQ(BackendService::Instance().Backend(), &backend);
    // The user data a backend reports gets its loaded-save adapter over the App context.
    ASSERT_TRUE(backend.LoadUserData(*prefs, &Store(), config, *contexts->app).IsCompletedSuccessfully());
    EXPECT_NE(BackendService::Instance().Adapter(), nullptr);
}

}  // namespace
}  // namespace corvane
