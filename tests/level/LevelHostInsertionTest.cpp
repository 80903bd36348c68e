/*
 * Checks how the level feature works together with other features: which systems end up in the
 * consent and deep link hosts, in what order, and how a link travels from the app component
 * through query parsing and number parsing to a level start. The fixture builds the hosts and the
 * level feature in one parent feature and runs them by frames. The last two tests call the query
 * and number parsers directly, covering the input rules on which the link tests rest.
 */
#include "LevelFixture.hpp"
#include "consent/att/ConsentAlertFeature.hpp"
#include "app/appsystems/DynamicLinkSystems.hpp"
#include "level/LevelDynamicLinkProcessor.hpp"
#include "level/LevelFeature.hpp"
#include "level/round/ShowConsentAlertAfterLevelSystem.hpp"
#include "app/appsystems/TrackDynamicLinkSystem.hpp"
#include "services/deeplinks/DynamicLinkQuery.hpp"
#include "services/deeplinks/HttpUtility.hpp"

namespace corvane::leveltest {
namespace {

// Lists the direct children in the order the container holds them. A nested feature shows up as
// one name, as LevelHintFeature does below.
std::vector<std::string> NamesOf(const Systems& systems) {
    std::vector<std::string> names;
    for (const auto& system : systems.AllSystems()) names.emplace_back(system->SystemName());
    return names;
}

class LevelHosts : public LevelTest {
protected:
    // The app's host features with their own systems, and the level feature beside them.
    void Build() {
        // The hosts are created and added before the level feature, so they exist by the time
        // systems are placed into them. The two cleanup groups come last, behind the systems whose
        // frame they close.
        consent = std::make_shared<ConsentAlertFeature>(C());
        links = std::make_shared<DynamicLinkSystems>(C(), nullptr);
        feature = std::make_shared<Feature>();
        feature->Add(consent);
        feature->Add(links);
        level = std::make_shared<LevelFeature>(C());
        feature->Add(level);
        feature->Add(std::make_shared<GameCleanupSystems>(C()));
        feature->Add(std::make_shared<InputCleanupSystems>(C()));
        feature->CommitChanges();
        feature->Initialize();
        Frame();
    }
    // Kept beside the parent feature so that a test can list one host's systems on its own.
    std::shared_ptr<ConsentAlertFeature> consent;
    std::shared_ptr<DynamicLinkSystems> links;
    std::shared_ptr<LevelFeature> level;
};

TEST_F(LevelHosts, InsertedSystemsRunInsideTheirHostsAtTheirPlaces) {
    Build();
    EXPECT_EQ(NamesOf(*consent),
              (std::vector<std::string>{"TrackConsentAlertConfigSystem", "ShowConsentAlertAfterLevelSystem",
                                        "ShowConsentAlertSystem"}));
    // Tracking stands before the processor because the processor removes a link it has handled; in
    // the other order there would be nothing left to track.
    EXPECT_EQ(NamesOf(*links), (std::vector<std::string>{"TrackDynamicLinkSystem", "DynamicLinkProcessorSystem"}));
    // The level feature's own systems, every one in its place: the migration first, each persisted member's
    // pair together, each counter before the pair that stores it.
    EXPECT_EQ(NamesOf(*level), (std::vector<std::string>{
                                   "LevelUserDataMigrationSystem",
                                   "SwitchLevelProviderSystem",
                                   "HighestLevelUserDataSystem",
                                   "HighestLevelUserDataLoadedSystem",
                                   "CompletedLevelsUserDataSystem",
                                   "CompletedLevelsUserDataLoadedSystem",
                                   "CurrentLevelMetaDataUserDataSystem",
                                   "CurrentLevelMetaDataUserDataLoadedSystem",
                                   "InitializeLevelProviderSystem",
                                   "LevelHintFeature",
                                   "LevelTimerSystem",
                                   "TrackLevelStartedSystem",
                                   "StartLevelSystem",
                                   "HighestLevelSystem",
                                   "LevelBlockAdsSystem",
                                   "LevelFailedSystem",
                                   "LevelCompleteSystem",
                                   "TotalLevelUserDataSystem",
                                   "TotalLevelUserDataLoadedSystem",
                                   "TotalLevelStartsSystem",
                                   "TotalLevelStartsUserDataSystem",
                                   "TotalLevelStartsUserDataLoadedSystem",
                                   "TotalLevelStartsFirstSessionUserDataSystem",
                                   "TotalLevelStartsFirstSessionUserDataLoadedSystem",
                                   "TotalLevelCompletesSystem",
                                   "TotalLevelCompletesUserDataSystem",
                                   "TotalLevelCompletesUserDataLoadedSystem",
                                   "TotalLevelCompletesFirstSessionUserDataSystem",
                                   "TotalLevelCompletesFirstSessionUserDataLoadedSystem",
                                   "TotalLevelRetriesSystem",
                                   "TotalLevelRetriesUserDataSystem",
                                   "TotalLevelRetriesUserDataLoadedSystem",
                               }));
}

TEST_F(LevelHosts, DeepLinkStartsTheLinkedLevel) {
    Build();
    struct Case {
        std::string link;
        int completed;  // -1: ignored, the progress stays
        bool consumed;
    };
    // Link numbers are used as zero-based levels: 12 opens board 12. "%33" decodes to "3". A
    // negative number such as -7 is raised to 0, but -1 is also the parser's mark for unusable
    // text and so is ignored. An ignored level still uses up the link; only a link without a level
    // key stays.
    const Case cases[] = {
        {"https://corvane.example/open?level=12", 12, true},
        {"https://corvane.example/open?id=4&level=%33", 3, true},
        {"https://corvane.example/open?level=-7", 0, true},
        {"https://corvane.example/open?level=-1", -1, true},
        {"https://corvane.example/open?level=abc", -1, true},
        {"https://corvane.example/open?level=1000001", -1, true},
        {"https://corvane.example/open?level=99999999999999999999", -1, true},
        {"https://corvane.example/open?other=1", -1, false},
        // A query that does not parse is dropped with a warning.
        {"https://corvane.example/open?level=1&level=2", -1, true},
        // Beyond the authored levels: a repeat, and the frontier stays at the last authored level.
        {"https://corvane.example/open?level=80", 80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Puts the progress at 20, a value no case expects from its link, so a link that was
        // ignored can be told from one that was followed.
        LevelService::StartLevel(20);
        Frame();
        const auto starts = game.provider.created.size();
        C().app->ReplaceDynamicLink(c.link);
        Frame();
        Frame();
        EXPECT_EQ(C().app->hasDynamicLink(), !c.consumed);
        if (c.completed >= 0) {
            EXPECT_EQ(LevelService::CompletedLevels(), c.completed);
            // A link sets the frontier and does not just raise it: coming from 20, level 3 brings
            // it down to 3. Level 80 is held at 49.
            EXPECT_EQ(LevelService::HighestLevel(), std::min(c.completed, 49));
            if (c.completed < 50)
                EXPECT_EQ(game.provider.created.back(), c.completed);
            else
                EXPECT_LT(game.provider.created.back(), 50);
        } else {
            EXPECT_EQ(LevelService::CompletedLevels(), 20);
            EXPECT_EQ(game.provider.created.size(), starts);
        }
        // A link that nobody consumed would otherwise still be set when the next case begins.
        if (C().app->hasDynamicLink()) C().app->RemoveDynamicLink();
    }
}

TEST_F(LevelHosts, ALinkWhoseQueryDoesNotParseIsDroppedWithAWarning) {
    Build();
    LevelService::StartLevel(20);
    Frame();
    // The same key given twice makes the query unreadable, so neither 3 nor 4 is taken and the
    // progress stays at 20.
    const std::string bad = "https://corvane.example/open?id=1&level=3&level=4";
    C().app->ReplaceDynamicLink(bad);
    Frame();
    EXPECT_FALSE(C().app->hasDynamicLink());
    EXPECT_EQ(LevelService::CompletedLevels(), 20);
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Deep link dropped"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(bad), std::string::npos) << warnings[0];

    // A readable link stays for the processors; no link reads as none.
    C().app->ReplaceDynamicLink("https://corvane.example/open?other=1");
    // Parsing alone must not remove a readable link, since a processor may still want it. The
    // result is empty both for a dropped link and for no link, and the latter adds no warning.
    const auto query = DynamicLinkQuery::ParseOrDrop(*C().app);
    ASSERT_TRUE(query.has_value());
    EXPECT_TRUE(query->ContainsKey("other"));
    EXPECT_TRUE(C().app->hasDynamicLink());
    C().app->RemoveDynamicLink();
    EXPECT_FALSE(DynamicLinkQuery::ParseOrDrop(*C().app).has_value());
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST(HttpUtilityQuery, PiecesKeysAndDecoding) {
    // Empty pieces are skipped, and so are pieces without exactly one equals sign ("c", "d=1=2").
    // An empty key or value is kept. "%41%2b+" becomes "A++": the escapes turn into "A" and "+",
    // and the plain plus stays a plus, not a space. The broken escape "%zz" is left as it is.
    const auto query = HttpUtility::ParseQueryString("a=1&&b=&=x&c&d=1=2&e=%41%2b+&f=%zz");
    std::vector<QueryParameters::Pair> expected = {{"a", "1"}, {"b", ""}, {"", "x"}, {"e", "A++"}, {"f", "%zz"}};
    EXPECT_EQ(query.Pairs(), expected);
    EXPECT_THROW(HttpUtility::ParseQueryString("k=1&k=2"), std::invalid_argument);
    // With the second argument set, the text is read as a whole address: only the part between "?"
    // and "#" counts, and without a "?" there are no pairs.
    EXPECT_EQ(HttpUtility::ParseQueryString("https://x.y/p?level=5#frag", true).Pairs(),
              (std::vector<QueryParameters::Pair>{{"level", "5"}}));
    EXPECT_EQ(HttpUtility::ParseQueryString("https://x.y/p", true).Count(), 0u);
}

TEST(LevelLinkNumber, OnlyDecimalIntsUpToTheLimit) {
    struct Case {
        const char* text;
        int level;
    };
    // Outer spaces and a sign are accepted. The limit is inclusive: 1000000 passes, 1000001 gives
    // -1. The two ten-digit texts lie just outside a 32-bit int and must not wrap around. A caller
    // cannot tell a real "-1" from a failure.
    const Case cases[] = {
        {"12", 12},      {" 7 ", 7},         {"+3", 3},           {"-5", -5}, {"-1", -1},  {"1000000", 1'000'000},
        {"1000001", -1}, {"2147483648", -1}, {"-2147483649", -1}, {"", -1},   {"1.5", -1}, {"0x10", -1},
        {"-", -1}};
    for (const Case& c : cases) EXPECT_EQ(LevelDynamicLinkProcessor::ParseLevel(c.text), c.level) << c.text;
}

}  // namespace
}  // namespace corvane::leveltest
