// The start-up loaders against the loader table: names, step names, kinds, the declared wait lists, the
// registration order of the loading sequence and the depths the declarations give.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppData.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "services/backend/LocalBackend.hpp"
#include "startup/LoadingSequence.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane::startup_test {
namespace {

// Holds the expected wait graph of the start-up loaders as a literal table and compares it with
// what the loader classes declare. MakeAll builds one loader per row in the same order, so the
// tests can pair rows and loaders by index. For the depth test, Declared turns the live loaders
// back into rows, and both sets of rows go through Predecessors and Depth, which yield the length
// of the longest chain of waits in front of each loader. A further test compares the registration
// order of a real LoadingSequence with the table. Adding or moving a loader therefore means
// changing the table and MakeAll together.
struct Row {
    const char* Name;
    const char* Step;  // null: unnamed loader
    const char* Kind;  // null: no declared kind
    // Loaders this one waits for. The order matters, because the lists are compared element by
    // element.
    std::vector<std::string> After;
    // Loaders that must wait for this one, though their own After lists need not say so.
    std::vector<std::string> Before;
};

// The loader table, row by row in registration order.
const std::vector<Row> kTable = {
    {"DisableSplashScreenLoader",
     nullptr,
     nullptr,
     {"AttLoader", "BlockRestrictedRegionsLoader", "NewUserPptosLoader", "ShowForceUpdatePopupLoader",
      "LtvServiceLoader", "InitAudioLoader", "PreWarmLoader", "InitLocalizationLoader", "FirebaseModulesLoader",
      "FacebookLoader", "RemoteConfigABTestingLoader"},
     {"CheckNotificationsPermissionsLoader"}},
    {"GameSwitcherLoader", nullptr, nullptr, {"DisableSplashScreenLoader"}, {}},
    {"BlockRestrictedRegionsLoader",
     "block_restricted_regions_popup",
     "UI",
     {"LocaleServiceLoader", "RemoteConfigLoader", "AttLoader", "InitAppSystemsLoader"},
     {}},
    {"NewUserPptosLoader",
     "pptos_popup",
     "UI",
     {"LocaleServiceLoader", "FirebaseLoader", "InitFirstSessionLoader", "InitTrackingLoader", "CreateAppSystemsLoader",
      "InitAppSystemsLoader", "AddressablesLoader"},
     {}},
    {"ExistingUserPptosLoader",
     nullptr,
     "UI",
     {"RemoteConfigLoader", "NewUserPptosLoader", "LocaleServiceLoader", "ConfigLoader", "InitTrackingLoader",
      "CreateAppSystemsLoader", "BlockRestrictedRegionsLoader"},
     {}},
    {"AttLoader",
     "consent_alert_popup",
     "UI",
     {"NewUserPptosLoader", "RemoteConfigLoader", "CreateAppSystemsLoader", "ConfigLoader", "InitTrackingLoader",
      "InitAppInstallLoader"},
     {}},
    {"RemoteConfigLoader",
     "download_remote_config",
     "Async",
     {"ConfigLoader", "FirebaseLoader", "CreateAppSystemsLoader", "InitTrackingLoader", "InitializeAnalyticsLoader"},
     {}},
    {"CreateAppSystemsLoader", "create_app_systems", nullptr, {}, {}},
    {"FirebaseLoader", "initialize_firebase", "Async", {}, {}},
    {"FirebaseInstallationsLoader", "firebase_installations", "Async", {"FirebaseLoader", "InitTrackingLoader"}, {}},
    {"AddressablesLoader", "initialize_addressables", "Async", {}, {}},
    {"SaveMigrationLoader", nullptr, "Simple", {}, {}},
    {"ConfigLoader", "configs_loader", "AsyncAddressables", {"AddressablesLoader"}, {}},
    {"LocaleServiceLoader", "load_locale", "Async", {"CreateAppSystemsLoader"}, {}},
    {"InitAppSystemsLoader",
     "load_app_systems",
     nullptr,
     {"AddressablesLoader", "ConfigLoader", "CreateAppSystemsLoader", "InitThemesLoader"},
     {}},
    {"CreateAdsLoader",
     nullptr,
     "AsyncAddressables",
     {"AddressablesLoader", "InitFirstSessionLoader", "ConfigLoader", "InitAppInstallLoader", "CreateAppSystemsLoader",
      "InitTrackingLoader", "LocalBackendUserDataLoader"},
     {}},
    {"PreWarmLoader", "initialize_prewarm", "AsyncAddressables", {"AddressablesLoader", "ConfigLoader"}, {}},
    {"RevenueThresholdLoader", "load_revenue_threshold", "Async", {"LocaleServiceLoader", "ConfigLoader"}, {}},
    {"InitAdjustLoader", "init_adjust", "AsyncAddressables", {"AddressablesLoader"}, {}},
    {"InitializeAnalyticsLoader",
     "initialize_analytics",
     nullptr,
     {"NewUserPptosLoader", "FirebaseLoader", "InitFirstSessionLoader", "InitTrackingLoader"},
     {}},
    {"ShowForceUpdatePopupLoader", "force_update_popup", "UI", {"AttLoader", "ConfigLoader"}, {}},
    {"InitFacebookLoader", nullptr, "Async", {}, {}},
    {"FacebookLoader",
     "initialize_facebook",
     nullptr,
     {"NewUserPptosLoader", "InitFacebookLoader", "AttLoader", "CreateAppSystemsLoader"},
     {}},
    {"InitAdsLoader",
     "initialize_ads",
     "Async",
     {"NewUserPptosLoader", "ExistingUserPptosLoader", "CreateAdsLoader", "InitTrackingLoader",
      "AggregatedRevenueLoader", "AttLoader"},
     {}},
    {"StavoServicesLoader", "initialize_stavo_services", "Async", {"AttLoader"}, {}},
    {"RemoteConfigABTestingLoader",
     "rc_ab_testing",
     nullptr,
     {"RemoteConfigLoader", "InitializeAnalyticsLoader", "InitTrackingLoader", "CreateAppSystemsLoader"},
     {}},
    {"AttributionServiceLoader",
     nullptr,
     nullptr,
     {"CreateAppSystemsLoader", "InitTrackingLoader", "CreateAdsLoader"},
     {}},
    {"StartAdjustLoader",
     "start_adjust",
     nullptr,
     {"NewUserPptosLoader", "ExistingUserPptosLoader", "ConfigLoader", "InitAdjustLoader", "InitTrackingLoader",
      "InitAppSystemsLoader", "AttLoader"},
     {}},
    {"StavoCrashReporterLoader", "init_stavo_crash_reporter", nullptr, {"NewUserPptosLoader"}, {}},
    {"FirebaseModulesLoader",
     "init_firebase_modules",
     nullptr,
     {"NewUserPptosLoader", "ExistingUserPptosLoader", "FirebaseLoader"},
     {}},
    {"LtvServiceLoader",
     "ltv_service",
     nullptr,
     {"NewUserPptosLoader", "ExistingUserPptosLoader", "InitAppInstallLoader", "InitNotificationsLoader",
      "InitSessionServiceLoader", "InitTrackingLoader", "LocalBackendUserDataLoader", "CreateAppSystemsLoader",
      "CreateAdsLoader", "AttLoader", "LocaleServiceLoader"},
     {}},
    {"InitAppInstallLoader", nullptr, nullptr, {"CreateAppSystemsLoader"}, {}},
    {"InitTrackingLoader", nullptr, nullptr, {"ConfigLoader"}, {}},
    {"InitFirstSessionLoader", nullptr, nullptr, {"CreateAppSystemsLoader"}, {}},
    {"InitThemesLoader", nullptr, "AsyncAddressables", {"CreateAppSystemsLoader", "AddressablesLoader"}, {}},
    {"InitAudioLoader", nullptr, "AsyncAddressables", {"AddressablesLoader"}, {}},
    {"InitLocalizationLoader", nullptr, nullptr, {"CreateAppSystemsLoader"}, {}},
    {"InitFirebaseMessagingLoader",
     nullptr,
     nullptr,
     {"FirebaseLoader", "CreateAppSystemsLoader", "InitTrackingLoader"},
     {}},
    {"InitNotificationsLoader", nullptr, nullptr, {"CreateAppSystemsLoader"}, {}},
    {"AggregatedRevenueLoader",
     nullptr,
     nullptr,
     {"LocalBackendUserDataLoader", "CreateAppSystemsLoader", "ConfigLoader", "InitTrackingLoader",
      "RevenueThresholdLoader"},
     {}},
    {"SetDefaultAdsDisabledStrategyLoader",
     nullptr,
     nullptr,
     {"CreateAdsLoader", "LocalBackendUserDataLoader"},
     {"InitAdsLoader", "DisableSplashScreenLoader"}},
    {"InitSessionServiceLoader",
     nullptr,
     nullptr,
     {"InitFirebaseMessagingLoader", "ConfigLoader", "InitTrackingLoader", "CreateAppSystemsLoader",
      "InitNotificationsLoader", "LocalBackendUserDataLoader"},
     {}},
    {"CheckNotificationsPermissionsLoader",
     nullptr,
     "UI",
     {"InitSessionServiceLoader", "InitNotificationsLoader", "InitTrackingLoader", "CreateAppSystemsLoader"},
     {}},
    {"ConversionValueServiceLoader",
     nullptr,
     nullptr,
     {"ConfigLoader", "CreateAppSystemsLoader", "LocaleServiceLoader", "CreateAdsLoader", "LtvServiceLoader",
      "AttLoader", "InitTrackingLoader"},
     {}},
    {"CreateLocalBackendLoader", "load_local_backend", nullptr, {}, {}},
    {"LocalBackendUserDataLoader",
     "load_local_backend",
     nullptr,
     {"CreateAppSystemsLoader", "CreateLocalBackendLoader", "ConfigLoader"},
     {}},
};

using Graph = std::map<std::string, std::vector<std::string>>;  // loader -> its predecessors

// Predecessors: the LoadAfter types, plus every loader that names this one in its LoadBefore list.
Graph Predecessors(const std::vector<Row>& rows) {
    // Turns both kinds of declaration into one direction. DisableSplashScreenLoader names
    // CheckNotificationsPermissionsLoader in Before, so the latter's entry gains
    // DisableSplashScreenLoader as a predecessor.
    Graph graph;
    // Every key has to exist before the second loop, whose at() throws std::out_of_range for a
    // name without a row. Filling and appending in a single pass would also let a later assignment
    // wipe out names already appended.
    for (const Row& row : rows) graph[row.Name] = row.After;
    for (const Row& row : rows)
        for (const std::string& later : row.Before) graph.at(later).push_back(row.Name);
    return graph;
}

// Longest path to a loader without predecessors: 0 for an empty list, otherwise one more than the
// deepest predecessor. ConfigLoader waits only for AddressablesLoader (0) and gets 1;
// InitTrackingLoader waits only for ConfigLoader and gets 2. The graph must have no cycle, since a
// loader is remembered only after its predecessors are done and a cycle would recurse without end.
int Depth(const Graph& graph, const std::string& name, std::map<std::string, int>& memo) {
    if (auto found = memo.find(name); found != memo.end()) return found->second;
    int depth = 0;
    // A predecessor listed twice does no harm, because only the maximum counts. A name without a
    // row throws from at().
    for (const std::string& predecessor : graph.at(name)) depth = std::max(depth, Depth(graph, predecessor, memo) + 1);
    memo[name] = depth;
    return depth;
}

// Depth fills the memo as it goes, so after the loop the memo itself is the result, with one entry
// per loader name. Comparing two such maps compares the names as well as the depths.
std::map<std::string, int> Depths(const std::vector<Row>& rows) {
    const Graph graph = Predecessors(rows);
    std::map<std::string, int> memo;
    for (const Row& row : rows) Depth(graph, row.Name, memo);
    return memo;
}

// The switch has no default, so compilers that check enum switches can point out a kind added
// later.
const char* KindName(LoaderType kind) {
    switch (kind) {
    case LoaderType::Simple: return "Simple";
    case LoaderType::Async: return "Async";
    case LoaderType::AsyncAddressables: return "AsyncAddressables";
    case LoaderType::UI: return "UI";
    }
    // Reached only by a value outside the four kinds; it matches no Kind in the table, so the
    // comparison fails instead of reading a null string.
    return "?";
}

// Keeps the declared order and any duplicates, so a reordered wait list counts as a difference.
std::vector<std::string> Names(const std::vector<LoaderTypeRef>& refs) {
    std::vector<std::string> names;
    for (const LoaderTypeRef& ref : refs) names.push_back(ref.Name);
    return names;
}

class LoaderTableTest : public ::testing::Test {
protected:
    // Static state is reset on both sides of a test, so neither an earlier test nor a later one
    // shares it with this one.
    void SetUp() override { engine::StaticReset::RunAll(); }
    void TearDown() override { engine::StaticReset::RunAll(); }

    // One instance of every loader class, in table order.
    std::vector<std::unique_ptr<Loader>> MakeAll() {
        // The position in this list is what ties a loader to its row. The loaders are built from
        // fixture members and held by locals of the test body, so they are destroyed before those
        // members.
        std::vector<std::unique_ptr<Loader>> all;
        // The first call to sequence() creates the LoadingSequence, whose progress object this
        // loader needs.
        all.push_back(std::make_unique<DisableSplashScreenLoader>(contexts, sequence().Progress()));
        all.push_back(std::make_unique<GameSwitcherLoader>());
        all.push_back(std::make_unique<BlockRestrictedRegionsLoader>(contexts));
        all.push_back(std::make_unique<NewUserPptosLoader>(contexts));
        all.push_back(std::make_unique<ExistingUserPptosLoader>(contexts));
        all.push_back(std::make_unique<AttLoader>(contexts));
        all.push_back(std::make_unique<RemoteConfigLoader>(contexts));
        all.push_back(std::make_unique<CreateAppSystemsLoader>(contexts));
        all.push_back(std::make_unique<FirebaseLoader>());
        all.push_back(std::make_unique<FirebaseInstallationsLoader>());
        all.push_back(std::make_unique<AddressablesLoader>());
        all.push_back(std::make_unique<SaveMigrationLoader>());
        all.push_back(std::make_unique<ConfigLoader>(contexts, AppData{}));
        all.push_back(std::make_unique<LocaleServiceLoader>(contexts));
        all.push_back(std::make_unique<InitAppSystemsLoader>(contexts));
        all.push_back(std::make_unique<CreateAdsLoader>());
        all.push_back(std::make_unique<PreWarmLoader>(contexts));
        all.push_back(std::make_unique<RevenueThresholdLoader>());
        all.push_back(std::make_unique<InitAdjustLoader>());
        all.push_back(std::make_unique<InitializeAnalyticsLoader>());
        all.push_back(std::make_unique<ShowForceUpdatePopupLoader>(contexts));
        all.push_back(std::make_unique<InitFacebookLoader>());
        all.push_back(std::make_unique<FacebookLoader>());
        all.push_back(std::make_unique<InitAdsLoader>());
        all.push_back(std::make_unique<StavoServicesLoader>());
        all.push_back(std::make_unique<RemoteConfigABTestingLoader>());
        all.push_back(std::make_unique<AttributionServiceLoader>());
        all.push_back(std::make_unique<StartAdjustLoader>());
        all.push_back(std::make_unique<StavoCrashReporterLoader>());
        all.push_back(std::make_unique<FirebaseModulesLoader>());
        all.push_back(std::make_unique<LtvServiceLoader>());
        all.push_back(std::make_unique<InitAppInstallLoader>());
        all.push_back(std::make_unique<InitTrackingLoader>());
        all.push_back(std::make_unique<InitFirstSessionLoader>());
        all.push_back(std::make_unique<InitThemesLoader>(contexts));
        all.push_back(std::make_unique<InitAudioLoader>(contexts));
        all.push_back(std::make_unique<InitLocalizationLoader>(contexts));
        all.push_back(std::make_unique<InitFirebaseMessagingLoader>());
        all.push_back(std::make_unique<InitNotificationsLoader>());
        all.push_back(std::make_unique<AggregatedRevenueLoader>());
        all.push_back(std::make_unique<SetDefaultAdsDisabledStrategyLoader>());
        all.push_back(std::make_unique<InitSessionServiceLoader>());
        all.push_back(std::make_unique<CheckNotificationsPermissionsLoader>());
        all.push_back(std::make_unique<ConversionValueServiceLoader>());
        all.push_back(std::make_unique<CreateLocalBackendLoader>(backend, contexts));
        all.push_back(std::make_unique<LocalBackendUserDataLoader>(backend, contexts));
        return all;
    }

    // Built on first use, which comes after SetUp has reset the static state; a member built with
    // the fixture would come before that reset. Later calls return the same sequence.
    LoadingSequence& sequence() {
        if (!sequence_) sequence_ = std::make_unique<LoadingSequence>(contexts, AppData{});
        return *sequence_;
    }

    Contexts contexts;
    LocalBackend backend;
    // Declared last and so destroyed first, while the contexts it was built from still exist.
    std::unique_ptr<LoadingSequence> sequence_;
};

// The rows as the loader classes declare them: the table, plus the one decided addition (the attribution
// start uses the attribution service without waiting for its loader otherwise).
std::vector<Row> Declared(const std::vector<std::unique_ptr<Loader>>& loaders) {
    std::vector<Row> rows;
    for (const auto& loader : loaders) {
        const LoaderInfo& info = loader->Info();
        // Name only borrows the characters of the loader's info, so the rows must not outlive the
        // loaders. Step and Kind stay null because the depth calculation does not use them.
        rows.push_back(Row{info.Name.c_str(), nullptr, nullptr, Names(info.After), Names(info.Before)});
    }
    return rows;
}

TEST_F(LoaderTableTest, EveryLoaderDeclaresItsTableRow) {
    const auto loaders = MakeAll();
    // Stops the test on a count mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(loaders.size(), kTable.size());
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const Row& row = kTable[i];
        const Loader& loader = *loaders[i];
        const LoaderInfo& info = loader.Info();
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(info.Name, row.Name);
        // Step names are not unique: the last two rows both use load_local_backend.
        if (row.Step) {
            // Has to be an ASSERT, because the next check dereferences the optional.
            ASSERT_TRUE(loader.Name().has_value());
            EXPECT_EQ(*loader.Name(), row.Step);
        } else {
            EXPECT_FALSE(loader.Name().has_value());
        }
        // The flag is checked apart from the value, so a loader without a declared kind is not
        // mistaken for one that declares the enum's default.
        EXPECT_EQ(info.HasKind, row.Kind != nullptr);
        if (row.Kind) {
            EXPECT_STREQ(KindName(info.Kind), row.Kind);
        }

        std::vector<std::string> expectedAfter = row.After;
        // The one wait that is not in the table. It is appended at the end because the comparison
        // below depends on order.
        if (std::string(row.Name) == "StartAdjustLoader") expectedAfter.push_back("AttributionServiceLoader");
        EXPECT_EQ(Names(info.After), expectedAfter);
        // An empty list has to show up as no declaration at all, so the flag and the list must
        // agree.
        EXPECT_EQ(info.HasAfter, !expectedAfter.empty());
        EXPECT_EQ(Names(info.Before), row.Before);
        EXPECT_EQ(info.HasBefore, !row.Before.empty());
    }
}

TEST_F(LoaderTableTest, DepthsAreThoseOfTheTable) {
    const std::map<std::string, int> table = Depths(kTable);
    // StartAdjustLoader is at 9 through ExistingUserPptosLoader at 8. Its extra predecessor,
    // AttributionServiceLoader, is at 4 (CreateAdsLoader is at 3), so the maximum stays the same.
    // The temporary loaders live until the end of this statement, and the resulting map holds its
    // own strings.
    const std::map<std::string, int> declared = Depths(Declared(MakeAll()));
    // The added wait changes no depth.
    EXPECT_EQ(declared, table);

    // These six have no predecessors of either kind. Together with the count below, this shows
    // that no other loader can start without waiting.
    for (const char* root : {"CreateAppSystemsLoader", "FirebaseLoader", "AddressablesLoader", "SaveMigrationLoader",
                             "InitFacebookLoader", "CreateLocalBackendLoader"})
        EXPECT_EQ(declared.at(root), 0) << root;
    std::vector<std::string> zero;
    for (const auto& [name, depth] : declared)
        if (depth == 0) zero.push_back(name);
    EXPECT_EQ(zero.size(), 6u);

    // The longest chain runs AddressablesLoader 0, ConfigLoader 1, InitTrackingLoader 2,
    // NewUserPptosLoader 3, InitializeAnalyticsLoader 4, RemoteConfigLoader 5, AttLoader 6,
    // BlockRestrictedRegionsLoader 7, ExistingUserPptosLoader 8, LtvServiceLoader 9,
    // DisableSplashScreenLoader 10, GameSwitcherLoader 11.
    EXPECT_EQ(declared.at("GameSwitcherLoader"), 11);
    // This depth comes from the LoadBefore entry of DisableSplashScreenLoader. The loader's own
    // list reaches only InitSessionServiceLoader at 4 and would give 5.
    EXPECT_EQ(declared.at("CheckNotificationsPermissionsLoader"), 11);
    EXPECT_EQ(declared.at("DisableSplashScreenLoader"), 10);
    // One above LtvServiceLoader at 9; AttLoader, also in its list, is only at 6.
    EXPECT_EQ(declared.at("ConversionValueServiceLoader"), 10);
    int deepest = 0;
    // With the two depths of 11 above, this shows that no loader lies deeper than they do.
    for (const auto& [name, depth] : declared) deepest = std::max(deepest, depth);
    EXPECT_EQ(deepest, 11);
    // LoadBefore counts: both loaders it names wait for it although neither lists it.
    EXPECT_GT(declared.at("InitAdsLoader"), declared.at("SetDefaultAdsDisabledStrategyLoader"));
    EXPECT_GT(declared.at("DisableSplashScreenLoader"), declared.at("SetDefaultAdsDisabledStrategyLoader"));
}

TEST_F(LoaderTableTest, SequenceRegistersTheBuiltInLoadersInTableOrder) {
    const std::vector<Loader*> registered = sequence().Loaders().Loaders();
    // The table has 46 rows; the sequence registers the first 44 by itself, which leaves out the
    // two local backend loaders at the end. The ASSERT also keeps the index below within the
    // table.
    ASSERT_EQ(registered.size(), 44u);
    // Compares position by position, so two swapped registrations fail even though the set of
    // loaders is the same.
    for (std::size_t i = 0; i < registered.size(); ++i) EXPECT_EQ(registered[i]->TypeName(), kTable[i].Name);
}

}  // namespace
}  // namespace corvane::startup_test
