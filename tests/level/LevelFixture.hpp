/*
 * Provides the world the level tests run in: fakes for the level settings, the game, its level
 * provider and the analytics proxy, and the LevelTest fixture that wires them together. SetUp
 * clears the static state, points the preferences store at a fresh directory and calls OpenWorld,
 * which registers everything with the shared contexts and services. A test then calls StartFeature
 * and advances with Frame, which executes the systems and runs the cleanups. Restart closes this
 * world and opens another over the same store file, so saved values can be read back.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"
#include "common/FakeQorConfig.hpp"
#include "common/TestEnvironment.hpp"
#include "common/UserDataBackend.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/features/IGame.hpp"
#include "app/features/ILevelBasedGame.hpp"
#include "app/systems/Feature.hpp"
#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "events/Event.hpp"
#include "level/ILevelProvider.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/input/InputCleanupSystems.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/config/IQorConfig.hpp"
#include "services/logging/LoggingInitializingService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/LocalUserData.hpp"

namespace corvane::leveltest {

// Fixed level settings. The three that tests may want to vary are public fields, read anew on each
// call.
class FakeLevelConfig : public ILevelConfig {
public:
    void Update() override {}
    int32_t RatePopupLevelStart() const override { return 5; }
    int32_t RatePopupLevelInterval() const override { return 5; }
    int32_t MinLevelForAds() const override { return minLevelForAds; }
    int32_t MinLevelForBottomUi() const override { return 1; }
    float RemovedLowerLevels() const override { return removedLowerLevels; }
    int32_t ShuffleGroups() const override { return shuffleGroups; }
    float WinAnimationDuration() const override { return 1.25f; }
    float FailAnimationDuration() const override { return 1.0f; }
    float WinParticlesDelay() const override { return 0.5f; }
    engine::AudioClip* LevelCompleteSfx() const override { return nullptr; }
    engine::AudioClip* LevelFailedSfx() const override { return nullptr; }
    engine::AudioClip* LevelCompleteConfettiSfx() const override { return nullptr; }

    int32_t minLevelForAds = 2;
    float removedLowerLevels = 0.3f;
    int32_t shuffleGroups = 2;
};

using FakeQorConfig = testsupport::FakeQorConfig;

// Publishes the level count and records what the framework asks of it.
class FakeProvider : public ILevelProvider {
public:
    void Initialize() override {
        ++initializes;
        // The level count enters the game context here, so a test that changes levelCount has to
        // do it before the feature initialises.
        Contexts::sharedInstance().game->ReplaceLevelCount(levelCount);
    }
    void CreateLevel(int level) override { created.push_back(level); }
    void CleanUp() override { ++cleanUps; }
    void OnLevelStart(int /*level*/) override {
        // A constant time instead of the clock, so results based on the level start are the same
        // in every run.
        Contexts::sharedInstance().game->ReplaceLevelStartTimestamp(engine::DateTime::FromUnixSeconds(1'700'000'000));
    }
    void OnLevelComplete(int level) override { completed.push_back(level); }
    void OnLevelFailed(int level) override { failed.push_back(level); }

    int levelCount = 50;
    int initializes = 0;
    int cleanUps = 0;
    std::vector<int> created, completed, failed;
};

class FakeGame : public IGame, public ILevelBasedGame {
public:
    std::string Name() const override { return "Qor"; }
    std::shared_ptr<Feature> ViewBarrierSystems() override { return nullptr; }
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override {}
    // Points into this object. Restart assigns a new value to provider rather than replacing the
    // game, so the address stays valid.
    ILevelProvider* LevelProvider() override { return &provider; }
    FakeProvider provider;
};

using TestBackend = test::UserDataBackend;

struct LoggedEvent {
    std::string name;
    std::vector<sdk::Parameter> parameters;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& p : parameters) names.push_back(p.Name());
        return names;
    }
    // Throws std::out_of_range for a missing parameter, which gtest reports as a failure.
    const sdk::Parameter& At(std::size_t i) const { return parameters.at(i); }
    // Returns the first parameter of that name, or null. The pointer leads into this event, so it
    // must not be taken from a temporary, such as an element of the vector that Named returns.
    const sdk::Parameter* Find(const std::string& n) const {
        for (const auto& p : parameters)
            if (p.Name() == n) return &p;
        return nullptr;
    }
};

class RecordingProxy : public IFirebaseAnalyticsProxy {
public:
    void LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) override {
        // The name arrives as a view that may not outlive the call, so it is stored as a string.
        events.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.emplace_back(std::string(key), std::string(value));
    }
    // Copies the matching events in the order they were logged, so the result is unaffected by
    // later ones.
    std::vector<LoggedEvent> Named(const std::string& name) const {
        std::vector<LoggedEvent> result;
        for (const auto& e : events)
            if (e.name == name) result.push_back(e);
        return result;
    }
    std::string LastProperty(const std::string& key) const {
        for (auto it = properties.rbegin(); it != properties.rend(); ++it)
            if (it->first == key) return it->second;
        return "<none>";
    }
    std::vector<LoggedEvent> events;
    std::vector<std::pair<std::string, std::string>> properties;
};

// A clean process, a device store of the test's own, the user data over it, an active game "Qor" with a
// fake level provider, the level settings and a consenting tracking hub that records what reaches Firebase.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        testsupport::CaptureLogging();
        dir = testsupport::FreshTestDirectory("corvane-level");
        // The path has to be set before OpenWorld, which starts by asking for the store instance.
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        engine::Time::Reset();
        // A high limit lets a test pass Frame a step of many seconds without having it cut short.
        engine::Time::SetMaximumDeltaTime(100.0f);
        OpenWorld();
    }

    // Takes things down in reverse of their dependencies: systems before the contexts, userData
    // before the prefs it is built over, and the store before its directory is deleted. A test may
    // also call TearDown and SetUp in its own body to begin again, so the pair has to work
    // repeatedly.
    void TearDown() override {
        feature.reset();
        // Instance is a plain pointer to the hub, so it is cleared before the hub goes.
        Tracking::Instance = nullptr;
        hub.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        userData.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        LoggingInitializingService::StaticReload();
        engine::Console::Reset();
        std::filesystem::remove_all(dir);
    }

    // The process state a fresh run starts with, over the store file as it is on disk.
    void OpenWorld() {
        // Each of these three is built over the one before it, which fixes their order.
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData = std::make_unique<LocalUserData>(*prefs);
        backend = std::make_unique<TestBackend>(*userData);
        BackendService::Instance().RegisterBackend(*backend);
        Contexts& c = Contexts::sharedInstance();
        AppEntity* app = c.app->CreateEntity();
        // The game and the two configs below are passed by address and belong to the fixture.
        app->AddGame("Qor", &game);
        app->isActiveGame(true);
        c.config->SetLevelConfig(&levelConfig);
        c.config->SetQorConfig(&qorConfig);
        // The hub shares the proxy with the fixture, so tests can read what was recorded through
        // it.
        hub = std::make_shared<Tracking>(nullptr, proxy);
        hub->SetGdprConsent(true);
        Tracking::Instance = hub.get();
    }

    // Ends the run as the app does (tear-down, the store saved), then starts a new one over the same file.
    void Restart() {
        // A test may restart before it has started any feature.
        if (feature) feature->TearDown();
        feature.reset();
        // Writes the values out while userData still exists. Without this the next world could
        // miss the latest changes.
        userData->Flush();
        Tracking::Instance = nullptr;
        hub.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        userData.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        // The provider and the proxy survive as objects but lose their records, so counts after a
        // restart concern the new run only. The feature is gone, and StartFeature has to be called
        // before the next Frame.
        game.provider = FakeProvider{};
        proxy->events.clear();
        proxy->properties.clear();
        OpenWorld();
    }

    // Looked up on each call, so it stays right after Restart has reset the shared instance.
    Contexts& C() { return Contexts::sharedInstance(); }
    GameContext& Game() { return *C().game; }

    // The level feature with the end-of-frame cleanups, initialised.
    template <class TFeature>
    void StartFeature() {
        feature = std::make_shared<Feature>();
        // The tested feature goes first, so its systems run ahead of the cleanup systems.
        // CommitChanges follows the last Add and precedes Initialize.
        feature->Add(std::make_shared<TFeature>(C()));
        feature->Add(std::make_shared<GameCleanupSystems>(C()));
        feature->Add(std::make_shared<GameStateCleanupSystems>(C()));
        feature->Add(std::make_shared<InputCleanupSystems>(C()));
        feature->CommitChanges();
        feature->Initialize();
    }

    // Needs a started feature. Time moves first so that the systems see this frame's step, and
    // Cleanup comes last so that what it removes has been visible to all of Execute.
    void Frame(double seconds = 1.0 / 60.0) {
        engine::Time::BeginFrame(seconds);
        feature->Execute();
        feature->Cleanup();
    }

    static std::vector<std::string> Warnings() { return engine::Console::Captured(engine::LogChannel::Warning); }

    std::filesystem::path dir;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<LocalUserData> userData;
    std::unique_ptr<TestBackend> backend;
    std::shared_ptr<RecordingProxy> proxy = std::make_shared<RecordingProxy>();
    std::shared_ptr<Tracking> hub;
    FakeLevelConfig levelConfig;
    FakeQorConfig qorConfig;
    FakeGame game;
    std::shared_ptr<Feature> feature;
};

}  // namespace corvane::leveltest
