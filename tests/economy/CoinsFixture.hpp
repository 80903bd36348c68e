/*
 * Gives each economy test its own world and takes it down again, since the engine, the contexts,
 * the tracking instance and the random generators are all shared static state. SetUp prepares the
 * services and settings but runs no systems; a test adds what it needs and then calls Start, after
 * which Frame and Run move time on. Stepping the frame host drives a runner object, which executes
 * the systems and then their cleanup. Results are read from the wallet, the recording proxy and
 * the entity groups.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "analytics/tracking/Tracking.hpp"
#include "app/systems/Feature.hpp"
#include "common/SystemsRunner.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/RectTransform.hpp"
#include "events/game/GameEventSystems.hpp"
#include "meta/currency/CurrencyFeature.hpp"
#include "meta/currency/CurrencyUiView.hpp"
#include "meta/currency/FlyingCurrencyView.hpp"
#include "meta/currency/PrefabCurrencyConfig.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/random/RandomService.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "services/wallet/LocalWallet.hpp"
#include "idle/IdleFixture.hpp"
#include "tracking/TrackingFixture.hpp"
#include "tween/Tweens.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane::economy_test {

// A fresh engine and contexts, a wallet, a recording tracking hub, the currency settings (a flight of 1 s with
// offsets below 0.2 s, at most 10 coins) and a game canvas; Start runs the currency feature with the view and
// event systems and the Game cleanup once per frame of 1/60 s.
class CoinsFixture : public ::testing::Test {
protected:
    static constexpr float Duration = 1.0f;
    // Both times are passed to the settings below, so a test can work out its waiting times from
    // the same values.
    static constexpr float Delay = 0.2f;

    void SetUp() override {
        // Whatever an earlier test left behind goes first, before the host is bound and the
        // capture starts; the capture is what the exception check in TearDown reads.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        contexts = &Contexts::sharedInstance();
        backend =
            std::make_unique<idle_test::IdleBackend>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        proxy = std::make_shared<RecordingProxy>();
        tracking = std::make_unique<Tracking>(nullptr, proxy);
        // A bare pointer to an object the fixture owns, which is why TearDown clears it before the
        // object goes.
        Tracking::Instance = tracking.get();
        // Consent is given here, so it plays no part in whether an event reaches the proxy.
        tracking->SetGdprConsent(true);
        RandomService::View = std::make_shared<RandomService>(7);

        const nlohmann::json catalog = {
            {"assets", {{{"address", "Currency/FlyingCurrency"}, {"name", "FlyingCurrency"}, {"kind", "prefab"}}}}};
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, "."));
        engine::Addressables::RegisterUiPrefab("FlyingCurrency", FlyingCurrencyView::BuildPrefab);
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Read(nlohmann::json{{"Currency", {{"FlyingCurrencyRef", "Currency/FlyingCurrency"}}}});
        // The context gets only the address, here and for the currency settings, so the fixture
        // keeps both alive until after the contexts are reset.
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());

        settings = std::make_unique<PrefabCurrencyConfig>();
        PrefabCurrencyConfig::Read(*settings, {{"FlyingMoneyDuration", Duration},
                                               {"FlyingMoneyDelay", Delay},
                                               {"FlyingMoneyParticles", 10},
                                               {"FlyingMoneyCurveDistance", 0.5}});
        contexts->config->ReplaceCurrencyConfig(settings.get());

        canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Game Canvas");
        GameEntity* canvas = contexts->game->CreateEntity();
        canvas->isGameCanvas(true);
        canvas->AddView(&canvasObject->AddComponent<StavoView>());
    }

    void TearDown() override {
        // The message is evaluated only when the check fails, so front is not called on an empty
        // list.
        EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Exception).empty())
            << engine::Console::Captured(engine::LogChannel::Exception).front();
        // Tweens stop first, so none can touch an object on its way out. The systems are torn down
        // while contexts and engine objects still exist; only then are the host, the static state
        // and the contexts reset, and the backend goes after them.
        tween::Tweens::KillAll();
        if (root) root->TearDown();
        root.reset();
        engine::FrameHost::Instance().Reset();
        Tracking::Instance = nullptr;
        tracking.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        backend.reset();
        engine::Console::SetEcho(true);
    }

    // The currency feature (and whatever `extra` adds before it) with the systems the views need.
    void Start(std::shared_ptr<ecs::ISystem> extra = nullptr) {
        root = std::make_shared<Feature>();
        // Added first, so that what the extra systems request can be picked up by the currency and
        // view systems in the same frame. The cleanup stands last, after everything that reads the
        // short-lived components.
        if (extra) root->Add(extra);
        root->Add(std::make_shared<CurrencyFeature>(*contexts));
        root->Add(std::make_shared<AddViewFromAssetReferenceSystem>(*contexts));
        root->Add(std::make_shared<GameEventSystems>(*contexts));
        root->Add(std::make_shared<GameCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
        // The runner holds a function that captures the fixture, so resetting the frame host in
        // TearDown has to come before the fixture is gone.
        engine::GameObject::Create("Systems")->AddComponent<test::SystemsRunner>().step = [this] {
            root->Execute();
            root->Cleanup();
        };
        Frame();
    }

    static void Frame(int frames = 1) { engine::FrameHost::Instance().StepFrames(frames); }
    // Adding a half rounds to the nearest frame: 6 s give 360, and a product that lands just below
    // a whole number does not lose a frame.
    static void Run(float seconds) { Frame(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // A counter on the game canvas at `at` (its icon's screen position), enabled.
    CurrencyUiView& Counter(const char* name, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        object->transform().SetParent(&canvasObject->transform(), false);
        CurrencyUiView& view = CurrencyUiView::Build(*object);
        for (int i = 0; i < object->transform().childCount(); ++i) {
            engine::Transform* child = object->transform().GetChild(i);
            // The icon is moved after the counter has been attached to the canvas, as attaching it
            // later would carry the icon along.
            if (child->gameObject().name() == "CurrencyIcon") child->SetPosition({at.x, at.y, 0.0f});
        }
        return view;
    }

    // Returns the first layer found, or null as long as no flight has caused one to be made.
    FlyingCurrencyView* Layer() const {
        for (FlyingCurrencyView* view : engine::GameObject::FindObjectsOfType<FlyingCurrencyView>()) return view;
        return nullptr;
    }

    std::vector<GameEntity*> Requests() {
        return contexts->game->GetGroup(GameMatcher::StartFlyingParticles()).GetEntities();
    }
    std::vector<GameEntity*> Collects() {
        return contexts->game->GetGroup(GameMatcher::CurrencyCollected()).GetEntities();
    }

    GameContext& game() const { return *contexts->game; }
    // Asks the wallet and not a counter on screen, so a payment shows at once, before any coin has
    // landed.
    int Balance() const { return backend->wallet().GetBalance("GC"); }

    Contexts* contexts = nullptr;
    std::unique_ptr<idle_test::IdleBackend> backend;
    std::shared_ptr<RecordingProxy> proxy;
    std::unique_ptr<Tracking> tracking;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    std::unique_ptr<PrefabCurrencyConfig> settings;
    // Owned by the engine, not the fixture; the canvas entity refers to it through its view.
    engine::GameObject* canvasObject = nullptr;
    std::shared_ptr<Feature> root;
};

}  // namespace corvane::economy_test
