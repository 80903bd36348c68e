// The entry object over the shipped data: the whole start-up, the per-frame loop, pause and quit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>
#include <thread>
#include <vector>

#include "StartupFixture.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/AppController.hpp"
#include "app/AppPausedService.hpp"
#include "app/AppSystems.hpp"
#include "app/CorvaneService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "ecs/ISystem.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "model/Contexts.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/backend/BackendService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "startup/AppTrackingExtension.hpp"
#include "startup/LoadingSequence.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane::startup_test {
namespace {

class AppControllerTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        AppController::RegisterStaticResetHooks();
        folder =
            std::filesystem::temp_directory_path() / ("corvane_app_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
        engine::Application::SetDataPath(std::string(CORVANE_SOURCE_DIR) + "/data");
    }
    void TearDown() override {
        engine::FrameHost::Instance().Shutdown();
        engine::PlayerPrefsStore::ResetInstance();
        StartupTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    AppController& Create() {
        AppData data;
        data.AddressableAssetsCatalogCollection = std::make_shared<AddressableAssetsCatalogCollection>();
        EXPECT_TRUE(data.AddressableAssetsCatalogCollection->Load(
            std::string(CORVANE_SOURCE_DIR) + "/data/catalogs/AddressableAssetsCatalogCollection.json"));
        firstScreen = engine::GameObject::Create("FirstLoadingScreen");
        data.FirstLoadingScreen = firstScreen.get();
        return engine::GameObject::Create("AppController")->AddComponent<AppController>(data);
    }

    static bool LoadingFinished() {
        const auto lines = engine::Console::Captured(engine::LogChannel::Log);
        return std::find(lines.begin(), lines.end(), "Loading finished.") != lines.end();
    }

    // Steps frames until loading has finished; the number of frames it took.
    static int RunUntilLoaded(int limit = 300) {
        int frames = 0;
        while (!LoadingFinished() && frames < limit) {
            Frames();
            ++frames;
        }
        return frames;
    }

    std::filesystem::path folder;
    engine::ObjectRef<engine::GameObject> firstScreen;
};

TEST_F(AppControllerTest, StartsUpAndActivatesTheGame) {
    AppController& app = Create();
    ASSERT_NE(app.Sequence(), nullptr);
    EXPECT_FALSE(app.InitAppSystems()->IsLoaded());
    Frames();
    EXPECT_FALSE(app.InitAppSystems()->IsLoaded());  // during loading no app system runs

    const int frames = RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished()) << "loading did not finish in " << frames << " frames";
    EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Exception).empty());
    EXPECT_FALSE(firstScreen);  // gone once the app systems were initialised

    Contexts& contexts = Contexts::sharedInstance();
    EXPECT_TRUE(contexts.app->areAllServicesInitialized());
    EXPECT_TRUE(contexts.app->hasMainThreadDispatcher());
    EXPECT_TRUE(contexts.app->hasSafeArea());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // Loading steps reported from here on reach the analytics hub of the run.
    EXPECT_NE(Tracking::Instance, nullptr);
    EXPECT_TRUE(AppTrackingExtension::HasTracking());

    Frames(5);
    EXPECT_EQ(app.Sequence(), nullptr);  // dropped after the end of loading
    ASSERT_NE(contexts.app->activeGameEntity(), nullptr);
    EXPECT_EQ(contexts.app->activeGameEntity()->game().GameName, "Qor");
    // The loaders stay readable after start-up.
    EXPECT_TRUE(app.CreateAppSystems()->IsLoaded());
    EXPECT_NE(app.CreateAppSystems()->AppSystems, nullptr);

    // Every progress line keeps its own form.
    const auto lines = engine::Console::Captured(engine::LogChannel::Log);
    const auto progressLines = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[", 0) == 0 && line.find("] Loading progress: ") != std::string::npos;
    });
    EXPECT_GE(progressLines, 46);
}

TEST_F(AppControllerTest, PauseRunsOneStepAtOnceAndQueuedActionsWaitForTheResume) {
    AppController& app = Create();
    RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished());
    Frames(3);
    AppPausedService& paused = *app.CreateAppSystems()->AppPausedService;
    MainThreadDispatcher& dispatcher = *CorvaneService::Instance().Dispatcher();
    std::vector<bool> changes;
    const events::Connection recording = paused.PauseChanged.Subscribe([&](bool value) { changes.push_back(value); });

    // A one-frame request: the App cleanup destroys it at the end of the next frame step.
    Contexts& contexts = Contexts::sharedInstance();
    AppEntity* request = contexts.app->CreateEntity();
    request->AddNotificationClicked("title", "body", "data");
    request->Retain(this);

    std::vector<std::string> ran;
    engine::FrameHost::Instance().SetPaused(true);
    EXPECT_TRUE(paused.IsPaused());
    EXPECT_FALSE(request->isEnabled());  // the extra step ran its cleanup at once
    std::thread([&] { dispatcher.Enqueue([&] { ran.push_back("first"); }); }).join();
    std::thread([&] { dispatcher.Enqueue([&] { ran.push_back("second"); }); }).join();
    dispatcher.Enqueue([&] { ran.push_back("main"); });
    app.FrameStep();  // a step while paused does not run the queue
    EXPECT_EQ(ran, std::vector<std::string>{"main"});

    engine::FrameHost::Instance().SetPaused(false);
    EXPECT_FALSE(paused.IsPaused());
    Frames();
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "first", "second"}));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    request->Release(this);
    // The quit at the end pauses once more, after this test's record is gone.
    paused.PauseChanged.Unsubscribe(recording);
}

TEST_F(AppControllerTest, AnExceptionInAFrameStepIsLoggedAndSkipsTheRestOfThatStep) {
    AppController& app = Create();
    RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished());
    Frames(3);
    MainThreadDispatcher& dispatcher = *CorvaneService::Instance().Dispatcher();
    Contexts& contexts = Contexts::sharedInstance();
    AppEntity* request = contexts.app->CreateEntity();
    request->AddNotificationClicked("title", "body", "data");
    request->Retain(this);
    std::vector<std::string> ran;
    std::thread([&] { dispatcher.Enqueue([] { throw std::runtime_error("callback failed"); }); }).join();
    std::thread([&] { dispatcher.Enqueue([&] { ran.push_back("after"); }); }).join();
    engine::Console::ClearCaptured();

    app.FrameStep();
    const auto errors = engine::Console::Captured(engine::LogChannel::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("callback failed"), std::string::npos);
    EXPECT_TRUE(request->isEnabled());  // the app systems did not run in that step
    EXPECT_TRUE(ran.empty());

    app.FrameStep();  // the next step runs normally
    EXPECT_FALSE(request->isEnabled());
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    request->Release(this);
}

TEST_F(AppControllerTest, InstallAndFirstSessionPersistAcrossTwoRuns) {
    engine::DateTime::SetUtcNowForTests(engine::DateTime(2026, 5, 6, 7, 8, 9, 0, engine::DateTimeKind::Utc));
    Create();
    RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished());
    EXPECT_TRUE(CorvaneService::Instance().IsFirstSession());
    const auto installed = CorvaneService::Instance().AppInstall();
    engine::FrameHost::Instance().RequestQuit();  // the quit path saves the preferences
    engine::FrameHost::Instance().Shutdown();
    engine::PlayerPrefsStore::ResetInstance();

    // A second run in a fresh process state over the same store.
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(false);
    engine::Console::StartCapture();
    engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
    engine::Application::SetDataPath(std::string(CORVANE_SOURCE_DIR) + "/data");
    engine::DateTime::SetUtcNowForTests(engine::DateTime(2026, 5, 9, 0, 0, 0, 0, engine::DateTimeKind::Utc));
    Create();
    RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished());
    EXPECT_FALSE(CorvaneService::Instance().IsFirstSession());
    EXPECT_EQ(CorvaneService::Instance().AppInstall().Ticks(), installed.Ticks());
    engine::DateTime::SetUtcNowForTests(std::nullopt);
}

}  // namespace
}  // namespace corvane::startup_test

namespace corvane::startup_test {
namespace {

// A feature that stores a value while the app systems tear down, as the level progress does on quit.
class StoreOnTearDownSystem : public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("Test.StoreOnTearDownSystem")

public:
    void TearDown() override {
        if (IBackendUserData* userData = BackendService::Instance().GetUserData())
            userData->SetInt("Test.StoredOnTearDown", 42, true);
    }
};

TEST_F(AppControllerTest, WhatTheTearDownStoresIsSavedOnQuit) {
    AppController& app = Create();
    RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished());
    app.CreateAppSystems()->AppSystems->Add(std::make_shared<StoreOnTearDownSystem>());
    app.CreateAppSystems()->AppSystems->CommitChanges();
    engine::FrameHost::Instance().RequestQuit();
    engine::FrameHost::Instance().Shutdown();
    engine::PlayerPrefsStore::ResetInstance();

    engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Test.StoredOnTearDown", 0), 42);
}

// A phone goes to the background before it closes: the quit raises the pause once, before the shutdown, and the
// lives' pause date it stores reaches the saved store.
TEST_F(AppControllerTest, QuittingRaisesThePauseFirst) {
    AppController& app = Create();
    RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished());
    Frames(3);
    std::vector<bool> changes;
    app.CreateAppSystems()->AppPausedService->PauseChanged.Subscribe([&](bool value) { changes.push_back(value); });
    engine::FrameHost::Instance().RequestQuit();
    engine::FrameHost::Instance().Shutdown();
    EXPECT_EQ(changes, std::vector<bool>{true});
    engine::PlayerPrefsStore::ResetInstance();

    engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
    EXPECT_FALSE(engine::PlayerPrefsStore::Instance().GetString("Game.Life.LastPlayDate", "").empty());
}

class StoreThenThrowSystem : public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("Test.StoreThenThrowSystem")

public:
    void TearDown() override {
        if (IBackendUserData* userData = BackendService::Instance().GetUserData())
            userData->SetInt("Test.StoredBeforeThrow", 7, true);
        throw std::runtime_error("teardown failed");
    }
};

// A quit whose shutdown steps throw still tears the app systems down and saves: the audio's
// de-initialisation throws before the preferences save, a teardown system throws after storing.
TEST_F(AppControllerTest, TheSavesOnQuitRunWhenShutdownStepsThrow) {
    AppController& app = Create();
    RunUntilLoaded();
    ASSERT_TRUE(LoadingFinished());
    app.CreateAppSystems()->AppSystems->Add(std::make_shared<StoreThenThrowSystem>());
    app.CreateAppSystems()->AppSystems->CommitChanges();
    AudioService* audio = CorvaneService::Instance().Audio();
    CorvaneService::Instance().Audio(audio ? audio : reinterpret_cast<AudioService*>(&app),
                                     [] { throw std::runtime_error("audio deinit failed"); });
    engine::PlayerPrefsStore::Instance().SetInt("Test.SetBeforeQuit", 3);
    engine::FrameHost::Instance().RequestQuit();
    engine::FrameHost::Instance().Shutdown();
    const std::vector<std::string> errors = engine::Console::Captured(engine::LogChannel::Exception);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "audio deinit failed"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "teardown failed"), errors.end());
    engine::PlayerPrefsStore::ResetInstance();

    engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Test.SetBeforeQuit", 0), 3);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Test.StoredBeforeThrow", 0), 7);
}

}  // namespace
}  // namespace corvane::startup_test
