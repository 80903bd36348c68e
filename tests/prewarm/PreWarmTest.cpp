// Pre-warming at start: which groups load and keep their assets, a run joined while it goes on, the
// no-internet popup in place of the splash screen when a critical group fails and the retry of only the
// failed groups after OK, and the configuration's data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Application.hpp"
#include "engine/addressables/Addressables.hpp"
#include "model/types/SplashScreenBlockerReason.hpp"
#include "presenters/PresentersFixture.hpp"
#include "services/assets/AddressablesService.hpp"
#include "services/logging/StavoLogger.hpp"
#include "services/prewarm/ExamplePreWarmGroup.hpp"
#include "services/prewarm/PreWarmConfig.hpp"
#include "services/prewarm/PreWarmGroup.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/prewarm/NoInternetPopupView.hpp"
#include "ui/prewarm/PrewarmService.hpp"

namespace corvane::presenters_test {
namespace {

// Assets "A1", "A2" (label "a"), "B1" (label "b"), "C1" (label "c", 100 bytes still to download), and the popup.
constexpr const char* Catalog = R"({"assets": [
    {"address": "A1", "kind": "prefab", "labels": ["a"]},
    {"address": "A2", "kind": "prefab", "labels": ["a"]},
    {"address": "B1", "kind": "prefab", "labels": ["b"]},
    {"address": "C1", "kind": "prefab", "labels": ["c"], "downloadSize": 100},
    {"address": "NoInternet/NoInternetPopup", "name": "NoInternetPopup", "kind": "prefab"}]})";

class PreWarm : public PresentersTest {
protected:
    void SetUp() override {
        PresentersTest::SetUp();
        for (const char* name : {"A1", "A2", "B1", "C1"}) engine::Addressables::RegisterPrefab(name, [](auto&) {});
        NoInternetPopupView::RegisterPrefab();
        addressables.Init();
    }
    // The test's assets, in place of the fixture's (after the canvases, which need those, are made).
    void LoadCatalog() {
        engine::Addressables::LoadCatalogFromJson(nlohmann::json::parse(Catalog), ".");
        catalogs->NoInternet.NoInternetPopupRef = engine::AssetReference("NoInternet/NoInternetPopup");
    }

    static std::shared_ptr<PreWarmGroup> Group(const std::string& label, bool keep) {
        auto group = std::make_shared<PreWarmGroup>();
        group->Label = label;
        group->KeepInMemory = keep;
        return group;
    }
    static int Builds(const char* address) { return engine::Addressables::BuildCount(address); }
    static int Held(const char* address) { return engine::Addressables::ReferenceCount(address); }

    GameEntity* Popup() const {
        for (GameEntity* e : contexts->game->GetEntities())
            if (e->isEnabled() && !e->isDestroyed() && ViewOf<NoInternetPopupView>(e)) return e;
        return nullptr;
    }
    bool Blocked() const {
        if (!contexts->app->hasSplashScreenBlockers()) return false;
        const auto& blockers = contexts->app->splashScreenBlockers().Value;
        return blockers && blockers->count(SplashScreenBlockerReason::NoInternet) > 0;
    }

    AddressablesService addressables{std::make_shared<StavoLogger>()};
};

TEST_F(PreWarm, AGroupLoadsWhatItMustAndKeepsOnlyWhatItIsToldTo) {
    LoadCatalog();
    struct Case {
        const char* name;
        std::shared_ptr<PreWarmGroup> group;
        engine::RuntimePlatform platform;
        const char* address;
        int builds, held;
    } cases[] = {
        {"an empty label loads nothing", Group("", true), engine::RuntimePlatform::LinuxPlayer, "A1", 0, 0},
        {"kept in memory", Group("a", true), engine::RuntimePlatform::LinuxPlayer, "A2", 1, 1},
        {"on the device already: no batch", Group("b", false), engine::RuntimePlatform::IPhonePlayer, "B1", 0, 0},
        {"downloaded, then out of memory", Group("c", false), engine::RuntimePlatform::IPhonePlayer, "C1", 1, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatform(c.platform);
        async::Task<bool> run = c.group->Execute(addressables);
        Frame(5);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_TRUE(run.Result());
        EXPECT_TRUE(c.group->IsComplete() || c.group->Label.empty());
        EXPECT_EQ(Builds(c.address), c.builds);
        EXPECT_EQ(Held(c.address), c.held);
    }
    // An Android-only group on another platform does nothing.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    ExamplePreWarmGroup android;
    android.Label = "c";
    android.KeepInMemory = true;
    EXPECT_TRUE(android.Execute(addressables).Result());
    Frame(5);
    EXPECT_EQ(Builds("C1"), 1);
}

TEST_F(PreWarm, ASecondExecuteJoinsTheRunningOneAndASucceededGroupNeverLoadsAgain) {
    LoadCatalog();
    auto group = Group("a", true);
    async::Task<bool> first = group->Execute(addressables);
    async::Task<bool> second = group->Execute(addressables);
    EXPECT_FALSE(first.IsCompleted());
    Frame(5);
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(Builds("A1"), 1);
    EXPECT_EQ(Held("A1"), 1) << "one batch, one hold";
    EXPECT_TRUE(group->Execute(addressables).IsCompleted()) << "done at once";
    EXPECT_EQ(Held("A1"), 1);
}

TEST_F(PreWarm, AFailedBatchYieldsFalseAndTheNextExecuteTriesAgain) {
    LoadCatalog();
    engine::Addressables::SetFailure("a", engine::Addressables::FailureKind::Remote, 1);
    auto group = Group("a", true);
    async::Task<bool> failed = group->Execute(addressables);
    Frame(5);
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.Result());
    EXPECT_FALSE(group->IsComplete());
    EXPECT_EQ(Held("A1"), 0) << "a failed batch holds nothing";
    async::Task<bool> again = group->Execute(addressables);
    Frame(5);
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(Held("A1"), 1);
    EXPECT_EQ(Held("A2"), 1);
}

TEST_F(PreWarm, WithoutCriticalGroupsInitCompletesAndTheOthersLoadInTheBackground) {
    LoadCatalog();
    PreWarmConfig config;
    config.NonCriticalGroups = {Group("a", true), Group("b", true)};
    PrewarmService service(config, *contexts, addressables);
    async::Task<void> init = service.Init();
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_EQ(Builds("A1"), 0);
    Frame(5);
    EXPECT_EQ(Held("A1"), 1);
    EXPECT_EQ(Held("B1"), 1);
}

// The popup stands in for the splash screen until OK; then only the group that failed loads again.
TEST_F(PreWarm, AFailingCriticalGroupShowsTheNoInternetPopupAndOkRetriesOnlyThatGroup) {
    BuildAll();
    contexts->app->ReplaceLocalization(std::make_shared<Localization>("NoInternet.OkButton = OK\n"));
    Frame();
    LoadCatalog();
    engine::Addressables::SetFailure("b", engine::Addressables::FailureKind::Remote, 1);
    PreWarmConfig config;
    config.CriticalGroups = {Group("a", true), Group("b", true)};
    PrewarmService service(config, *contexts, addressables);
    async::Task<void> init = service.Init();
    Settle();

    EXPECT_FALSE(init.IsCompleted());
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->isPooled());
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Builds("A1"), 1);
    EXPECT_EQ(Builds("B1"), 0);

    auto* view = ViewOf<NoInternetPopupView>(Popup());
    view->OkButton.Get(view->gameObject())->InvokeButtonClick();
    Settle();
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_FALSE(init.IsFaulted());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Blocked()) << "the blocker goes once the popup is confirmed";
    EXPECT_EQ(Builds("A1"), 1) << "the group that succeeded is not loaded again";
    EXPECT_EQ(Held("A1"), 1);
    EXPECT_EQ(Held("B1"), 1);
}

TEST(PreWarmConfigTest, TheShippedConfigurationReadsWithACriticalGroupKeptInMemory) {
    std::ifstream in(std::filesystem::path(CORVANE_SOURCE_DIR) / "data/addressables/configs/PreWarmConfig.json");
    ASSERT_TRUE(in);
    PreWarmConfig config;
    PreWarmConfig::Read(config, nlohmann::json::parse(in));
    ASSERT_FALSE(config.CriticalGroups.empty());
    EXPECT_TRUE(config.CriticalGroups[0]->KeepInMemory);
    EXPECT_FALSE(config.CriticalGroups[0]->Label.empty());
    ASSERT_FALSE(config.NonCriticalGroups.empty());
    EXPECT_FALSE(config.NonCriticalGroups[0]->KeepInMemory);
    EXPECT_TRUE(std::any_of(config.NonCriticalGroups.begin(), config.NonCriticalGroups.end(),
                            [](const auto& g) { return dynamic_cast<ExamplePreWarmGroup*>(g.get()) != nullptr; }));
}

TEST(PreWarmConfigTest, AMalformedConfigurationNamesTheMember) {
    struct Case {
        const char* json;
        const char* member;
    } cases[] = {
        {R"([])", "PreWarmConfig must be an object"},
        {R"({"CriticalGroups": {}})", "'CriticalGroups'"},
        {R"({"CriticalGroups": [3]})", "'CriticalGroups[0]'"},
        {R"({"NonCriticalGroups": [{"Label": 1}]})", "'NonCriticalGroups[0].Label'"},
        {R"({"CriticalGroups": [{}, {"KeepInMemory": "yes"}]})", "'CriticalGroups[1].KeepInMemory'"},
        {R"({"CriticalGroups": [{"Type": "Other"}]})", "'CriticalGroups[0].Type'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PreWarmConfig config;
        try {
            PreWarmConfig::Read(config, nlohmann::json::parse(c.json));
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.member), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace corvane::presenters_test
