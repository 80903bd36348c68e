/*
 * Pins down the shape of the committed app systems tree. One table lists the top-level entries in
 * order with their phases, and the expected full list and the four phase lists are derived from
 * it. Further tests cover the barriers published in the app context, the places where a feature
 * can insert systems, the text dump of the tree and the way screen views reach the tracking hub.
 * Each test builds its own tree through BuildApp, and all but one use the local backend as the
 * only feature.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "AppFixture.hpp"
#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/AppSystemsSpy.hpp"
#include "app/appsystems/AfterEventsBarrier.hpp"
#include "app/appsystems/DynamicLinkSystems.hpp"
#include "app/appsystems/ViewBarrier.hpp"
#include "reachability/ReachabilityFeature.hpp"
#include "startup/LocalBackendFeature.hpp"

using namespace corvane;

namespace {

// One bit per phase, so an entry can combine phases and a filter is a single bitwise and. E | C is
// 2 | 4 = 6, and All is 15.
enum Phase : unsigned { I = 1, E = 2, C = 4, T = 8, All = I | E | C | T };

struct Entry {
    const char* name;
    unsigned phases;
};

// The top-level order of the committed app systems with the phases each entry takes part in. Features take
// part in all four; the generated event features and cleanup features are features too.
const std::vector<Entry> kOrder = {
    {"UserDataLoadSystem", E},
    {"BackendSystem", E | C},
    {"TimeFeature", All},
    {"QueueOnMainThreadSystem", I | T},
    {"InitAppCanvasSystem", I | T},
    {"InitAppCameraSystem", I | T},
    {"InitGameCanvasSystem", I | T},
    {"AppRatingUserDataSystem", I | E},
    {"AdsFeature", All},
    {"VibrationUserDataSystem", I | E},
    {"GoBackSystem", I | E},
    {"AsyncLoadingSystem", E},
    {"InitAppStoreSystem", I},
    {"InitNativeUiSystem", I},
    {"FirebaseFeature", All},
    {"ConsentAlertFeature", All},
    {"AddAdjustSessionCallbackParameterSystem", E},
    {"AddAdjustGameSwitchSessionCallbackParameterSystem", E},
    {"ReachabilityFeature", All},
    {"ViewBarrier", All},
    {"ModalFeature", All},
    {"GameUiFeature", All},
    {"AddViewFromResourcesSystem", E},
    {"AddViewFromAssetReferenceSystem", E},
    {"DynamicLinkSystems", All},
    {"AppEventSystems", All},
    {"ConfigEventSystems", All},
    {"InputEventSystems", All},
    {"GameStateEventSystems", All},
    {"AudioEventSystems", All},
    {"GameEventSystems", All},
    {"AudioFeature", All},
    {"TapticFeedbackSystem", I | E},
    {"AppCleanupSystems", All},
    {"ConfigCleanupSystems", All},
    {"InputCleanupSystems", All},
    {"GameCleanupSystems", All},
    {"GameStateCleanupSystems", All},
    {"AudioCleanupSystems", All},
    {"AfterEventsBarrier", All},
    {"GameSwitcherFeature", All},
    {"UserDataMigrationSystem", E},
};

// Keeps the table order and takes an entry that shares at least one bit with the mask. Expected(C)
// picks BackendSystem, since 6 & 4 is 4, and skips UserDataLoadSystem, since 2 & 4 is 0.
// Expected(All) gives the whole table, as every entry has some bit set.
std::vector<std::string> Expected(unsigned phase) {
    std::vector<std::string> names;
    for (const Entry& entry : kOrder) {
        if (entry.phases & phase) names.emplace_back(entry.name);
    }
    return names;
}

// A template because the phase lists hold pointers to different system interfaces, which share
// SystemName. AllSystems holds smart pointers, which const auto* can't bind to, so the tests walk
// that list by themselves.
template <class List>
std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const auto* system : list) names.emplace_back(system->SystemName());
    return names;
}

std::vector<ProgramType> BackendOnly() { return {ProgramType::Of<LocalBackendFeature>()}; }

}  // namespace

class AppSystemsTest : public AppFixture {};

TEST_F(AppSystemsTest, TopLevelOrderAndEveryPhaseListFollowTheTable) {
    BuildApp(BackendOnly());
    // Guards the table itself: changing the number of entries means changing this count as well.
    ASSERT_EQ(kOrder.size(), 42u);  // 41 entries of the constructor and the backend's migration system

    std::vector<std::string> all;
    for (const auto& system : app->AllSystems()) all.emplace_back(system->SystemName());
    EXPECT_EQ(all, Expected(All));
    EXPECT_EQ(Names(app->InitializeSystems()), Expected(I));
    EXPECT_EQ(Names(app->ExecuteSystems()), Expected(E));
    EXPECT_EQ(Names(app->CleanupSystems()), Expected(C));
    EXPECT_EQ(Names(app->TearDownSystems()), Expected(T));
}

TEST_F(AppSystemsTest, BarriersAndDeepLinkFeatureArePublishedInTheAppContext) {
    BuildApp(BackendOnly());
    auto find = [&](std::string_view name) -> ecs::ISystem* {
        for (const auto& system : app->AllSystems()) {
            if (system->SystemName() == name) return system.get();
        }
        return nullptr;
    };
    // Both sides are brought to ecs::ISystem* before they are compared, so the check is about the
    // identity of the object in the tree and not just its name.
    EXPECT_EQ(static_cast<ecs::ISystem*>(contexts->app->appSystemsViewBarrier().Value), find("ViewBarrier"));
    EXPECT_EQ(static_cast<ecs::ISystem*>(contexts->app->appSystemsAfterEventsBarrier().Value),
              find("AfterEventsBarrier"));
    EXPECT_EQ(static_cast<ecs::ISystem*>(contexts->app->dynamicLinkSystems().value), find("DynamicLinkSystems"));
    // The barriers start out empty. They are filled when a game is switched in, which this test
    // doesn't do.
    EXPECT_TRUE(contexts->app->appSystemsViewBarrier().Value->AllSystems().empty());
    EXPECT_TRUE(contexts->app->appSystemsAfterEventsBarrier().Value->AllSystems().empty());
}

namespace {

// The probes do no work. They exist to be found by name, so the two need different names.
class ProbeSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("Test.ProbeSystem")

public:
    void Execute() override {}
};

class OtherProbeSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("Test.OtherProbeSystem")

public:
    void Execute() override {}
};

// A feature that places its systems at named places of the app tree.
class PlacingFeature : public IFeature {
public:
    std::vector<std::unique_ptr<Loader>> GetLoaders(Contexts&) override { return {}; }
    void AddSystems(Contexts&, AppSystems& systems) override {
        // The type arguments name the parent and the two neighbours. ReachabilityFeature and
        // ViewBarrier are adjacent in the table, so the probe ends up directly between them.
        systems.Insert<AppSystems, ReachabilityFeature, ViewBarrier>(std::make_shared<ProbeSystem>());
        // With a single type argument the system is appended to that group, here behind
        // TrackDynamicLinkSystem.
        systems.Insert<DynamicLinkSystems>(std::make_shared<OtherProbeSystem>());
    }
    IFeatureSettingsView* InstantiateSettingsSection(engine::Transform*) override { return nullptr; }
    void OnDestroySettingsSection() override {}
};

}  // namespace

TEST_F(AppSystemsTest, FeaturesInsertTheirSystemsWhereTheyName) {
    BuildApp({ProgramType::Of<LocalBackendFeature>(), ProgramType::Of<PlacingFeature>()});
    std::vector<std::string> all;
    for (const auto& system : app->AllSystems()) all.emplace_back(system->SystemName());
    // Index of the first system with that name, or the size of the list when there is none,
    // because find then returns end().
    const auto at = [&](std::string_view name) { return std::find(all.begin(), all.end(), name) - all.begin(); };
    EXPECT_EQ(at("Test.ProbeSystem"), at("ReachabilityFeature") + 1);
    EXPECT_EQ(at("ViewBarrier"), at("Test.ProbeSystem") + 1);
    // PlacingFeature is listed after the backend, yet the backend's system stays last, since both
    // probes went to named places further up.
    EXPECT_EQ(all.back(), "UserDataMigrationSystem");
    EXPECT_EQ(Names(contexts->app->dynamicLinkSystems().value->ExecuteSystems()),
              (std::vector<std::string>{"TrackDynamicLinkSystem", "Test.OtherProbeSystem"}));
}

TEST_F(AppSystemsTest, SpyWritesEveryPhaseTreeWithTabsAndChildCounts) {
    BuildApp(BackendOnly());
    // BuildApp has already committed the tree, so this late child needs a second commit before the
    // dump. It is the one child expected under ViewBarrier below.
    contexts->app->appSystemsViewBarrier().Value->Add(std::make_shared<ProbeSystem>());
    app->CommitChanges();

    const auto path = std::filesystem::temp_directory_path() / "appsystems_spy_test.txt";
    AppSystemsSpy::Print(*app, path.string());
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string out = text.str();
    std::filesystem::remove(path);

    // TimeFeature is the first line under the root because UserDataLoadSystem and BackendSystem,
    // which precede it in the table, have no initialize phase. The child count comes from the
    // table too, so a new entry doesn't break this text.
    EXPECT_NE(out.find("Initialize Systems order:\nAppSystems, children count: " + std::to_string(Expected(I).size()) +
                       "\n\tTimeFeature\n\tQueueOnMainThreadSystem\n"),
              std::string::npos);
    EXPECT_NE(out.find("Execute Systems order:\nAppSystems, children count: " + std::to_string(Expected(E).size()) +
                       "\n\tUserDataLoadSystem\n"),
              std::string::npos);
    // Depth is shown by tabs: one for a child of the root, two for the probe inside the barrier.
    EXPECT_NE(out.find("\tViewBarrier, children count: 1\n\t\tTest.ProbeSystem\n"), std::string::npos);
    EXPECT_NE(out.find("Cleanup Systems order:\n"), std::string::npos);
    EXPECT_NE(out.find("TearDown Systems order:\n"), std::string::npos);
    EXPECT_NE(out.find("\tGameCleanupSystems, children count: "), std::string::npos);
}

namespace {

// Counts the screen views the tracking hub sends.
class ScreenViewCounter : public IFirebaseAnalyticsProxy {
public:
    int screenViews = 0;
    void LogEvent(std::string_view name, const std::vector<sdk::Parameter>&) override {
        if (name == "screen_view") ++screenViews;
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
};

}  // namespace

// The modal stacks sit below analytics: the app systems hand them the run's tracking hub, which they ask for
// at each report, so a hub that appears after the systems were built still gets the screen views.
TEST_F(AppSystemsTest, ScreenViewsOfTheModalStacksReachTheHubOfTheRun) {
    BuildApp(BackendOnly());
    auto proxy = std::make_shared<ScreenViewCounter>();
    // Created after BuildApp on purpose: systems that fetched the hub while they were being
    // constructed would miss this one.
    Tracking hub(nullptr, proxy);
    hub.SetGdprConsent(true);
    Tracking::Instance = &hub;
    app->Initialize();
    app->Execute();
    app->Cleanup();
    EXPECT_GE(proxy->screenViews, 1) << "the first frame reports the empty history";
    // The tear-down phase runs while the hub is still published. The pointer is cleared afterwards
    // because the hub is a local that ends with this test.
    app->TearDown();
    Tracking::Instance = nullptr;
}
