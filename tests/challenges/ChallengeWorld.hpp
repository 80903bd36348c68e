#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/tracking/Tracking.hpp"
#include "app/systems/Feature.hpp"
#include "common/StubChallengeConfig.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "events/Event.hpp"
#include "level/ILevelProvider.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/provider/IChallengeLevelProvider.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "services/wallet/LocalWallet.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane::challenge_test {

// A level provider that records what the challenge systems ask of it; every challenge is a Moves challenge
// with `moves` moves.
class RecordingProvider : public ILevelProvider, public IChallengeLevelProvider {
public:
    void Initialize() override {}
    void CreateLevel(int level) override { calls.push_back("CreateLevel " + std::to_string(level)); }
    void CleanUp() override { calls.push_back("CleanUp"); }
    void OnLevelStart(int level) override { calls.push_back("OnLevelStart " + std::to_string(level)); }
    void OnLevelComplete(int) override {}
    void OnLevelFailed(int) override {}
    void InitializeChallenge(GameEntity& entity, int level) override {
        entity.AddChallengeType("Moves");
        entity.AddChallengeMoves(moves);
        calls.push_back("InitializeChallenge " + std::to_string(level));
    }
    void CreateChallenge(int level) override { calls.push_back("CreateChallenge " + std::to_string(level)); }

    int moves = 5;
    std::vector<std::string> calls;
};

// A backend over a store of the test's own, with a coin wallet.
class WalletBackend : public IBackendFeature {
public:
    WalletBackend(IBackendUserData& data, IBackendWallet& wallet) : data_(data), wallet_(wallet) {}
    events::Event<IBackendUserData&>& UserDataInitialized() override { return initialized_; }
    IBackendUserData* UserData() const override { return &data_; }
    IBackendWallet* Wallet() const override { return &wallet_; }

private:
    IBackendUserData& data_;
    IBackendWallet& wallet_;
    events::Event<IBackendUserData&> initialized_;
};

// The root of a test's systems (a type of its own: a container holds each system type once).
class TestSystems : public Feature {
    ECS_SYSTEM_NAME("TestSystems")
};

// A fresh process with the game "Qor" active, user data and a wallet over a store of the test's own, the
// test's settings, a recording level provider, and a tracking hub over a recording proxy. Start builds the
// systems under test; Frame runs one pass and the end-of-frame cleanup.
class ChallengeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        dir = testsupport::FreshTestDirectory("corvane-challenges");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData = std::make_unique<LocalUserData>(*prefs);
        wallet = std::make_unique<LocalWallet>(*userData, std::vector<std::string>{"GC"});
        wallet->Initialize();
        backend = std::make_unique<WalletBackend>(*userData, *wallet);
        BackendService::Instance().RegisterBackend(*backend);

        Contexts& contexts = Contexts::sharedInstance();
        AppEntity* app = contexts.app->CreateEntity();
        app->AddGame("Qor", nullptr);
        app->isActiveGame(true);
        contexts.config->SetChallengeConfig(&config);
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        contexts.config->SetAddressableAssetsCatalog(catalogs.get());
        contexts.game->ReplaceLevelProvider(&provider);

        proxy = std::make_shared<RecordingProxy>();
        hub = std::make_unique<Tracking>(nullptr, proxy);
        hub->SetGdprConsent(true);
        Tracking::Instance = hub.get();
    }

    void TearDown() override {
        if (systems) systems->TearDown();
        systems.reset();
        Tracking::Instance = nullptr;
        hub.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        backend.reset();
        wallet.reset();
        userData.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        engine::Console::Reset();
        engine::Console::SetEcho(true);
        std::filesystem::remove_all(dir);
    }

    // Builds and initialises `feature` (with the Game cleanup after it) over `count` challenges.
    void Start(std::shared_ptr<ecs::ISystem> feature, int count = 10) {
        Game().ReplaceChallengeCount(count);
        systems = std::make_shared<TestSystems>();
        systems->Add(std::move(feature));
        systems->Add(std::make_shared<GameCleanupSystems>(Contexts::sharedInstance()));
        systems->CommitChanges();
        systems->Initialize();
    }

    void Frame() {
        systems->Execute();
        systems->Cleanup();
    }

    static GameContext& Game() { return *Contexts::sharedInstance().game; }
    static GameEntity* Challenge(int n, ChallengeDifficulty d = ChallengeDifficulty::Normal) {
        return Game().GetEntityWithChallengeLevel(n, d);
    }
    static ChallengeState StateOf(int n) { return Challenge(n)->challengeState().Value; }

    // The events handed to Firebase with the given name.
    std::vector<RecordingProxy::Event> Events(const std::string& name) const {
        std::vector<RecordingProxy::Event> found;
        for (const auto& e : proxy->events)
            if (e.name == name) found.push_back(e);
        return found;
    }
    static int64_t IntParameter(const RecordingProxy::Event& event, const std::string& name) {
        for (const auto& p : event.parameters)
            if (p.Name() == name) return p.LongValue();
        ADD_FAILURE() << "no parameter " << name << " in " << event.name;
        return -1;
    }

    std::filesystem::path dir;
    test::StubChallengeConfig config;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    RecordingProvider provider;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<LocalUserData> userData;
    std::unique_ptr<LocalWallet> wallet;
    std::unique_ptr<WalletBackend> backend;
    std::shared_ptr<RecordingProxy> proxy;
    std::unique_ptr<Tracking> hub;
    std::shared_ptr<TestSystems> systems;
};

}  // namespace corvane::challenge_test
