/*
 * Checks that remote values reach the app, service and level configurations, that changes are
 * reported as events, and that bad input leaves the authored values in place. Each test sets a
 * source, plays one or more starts with the fixture's Run, and reads configurations, events and
 * log lines. The SDK's values and the preferences outlast a run, so later runs depend on earlier
 * ones and the order of the calls is part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "remoteconfig/RemoteConfigFixture.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane::testsupport {
namespace {

using Row = std::vector<std::string>;

class RemoteConfig : public RemoteConfigFixture {};

TEST_F(RemoteConfig, FirstRunReportsEveryRemoteKeyAndLaterRunsOnlyWhatChanged) {
    WriteSource(
        R"({"App_AdFreeSeconds": 77, "App_ExceptionRegions": "", "Service_RevenueThresholdsRequestUrl": "http://x/t",
                    "tavrine_exp_colors": "blue"})");
    ASSERT_TRUE(Run());
    EXPECT_EQ(app->AdFreeSeconds(), 77);
    EXPECT_EQ(serviceConfig->RevenueThresholdsRequestUrl(), "http://x/t");
    // In key order; experiment keys are not reported; an empty value has not changed from "nothing".
    EXPECT_EQ(ChangeEvents(), (std::vector<Row>{{"App_AdFreeSeconds", "77", "", "true"},
                                                {"App_ExceptionRegions", "", "", "false"},
                                                {"Service_RevenueThresholdsRequestUrl", "http://x/t", "", "true"}}));
    EXPECT_TRUE(sink->Has(spdlog::level::debug,
                          "TrackRemoteConfigChanged name=App_AdFreeSeconds, value=77, previousValue=, changed=True"));

    // The same source again: the new app configuration starts at 60 and still ends at 77, so
    // values are applied on each good run even when there is no change to report.
    ASSERT_TRUE(Run());
    EXPECT_EQ(app->AdFreeSeconds(), 77);
    EXPECT_TRUE(ChangeEvents().empty());

    WriteSource(
        R"({"App_AdFreeSeconds": 90, "App_ExceptionRegions": "", "Service_RevenueThresholdsRequestUrl": "http://x/t"})");
    ASSERT_TRUE(Run());
    // The previous value, 77, comes from the earlier runs. The experiment key that has gone from
    // the source is not reported either.
    EXPECT_EQ(ChangeEvents(), (std::vector<Row>{{"App_AdFreeSeconds", "90", "77", "true"}}));
}

TEST_F(RemoteConfig, LongValuesAreReportedWithTheirFirstHundredCodePointsAndAccessKeysMasked) {
    std::string longText;
    // 250 characters make 500 bytes. The first hundred code points are therefore 200 bytes, which
    // is the length cut out below; a limit counted in bytes would give a different text.
    for (int i = 0; i < 250; ++i) longText += "\xC3\xA9";  // é, two bytes each
    WriteSource(R"({"App_LatestAppVersion": ")" + longText + R"(", "App_GdprDeleteDataKey": "s3cret"})");
    ASSERT_TRUE(Run());
    const auto rows = ChangeEvents();
    ASSERT_EQ(rows.size(), 2u);
    // Rows come in key order, not source order, so the access key is first although it was written
    // second.
    EXPECT_EQ(rows[0][0], "App_GdprDeleteDataKey");
    EXPECT_EQ(rows[0][1], "***");
    EXPECT_EQ(rows[1][1], longText.substr(0, 200));
    EXPECT_EQ(app->GdprDeleteDataKey(), "s3cret");  // the value itself is applied
    // The masking has to hold for the log as well: no captured line may contain the key's real
    // value.
    for (const auto& line : sink->lines) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

TEST_F(RemoteConfig, NoKeysUpdatesNothingAndLogsNoError) {
    WriteSource("{}");
    ASSERT_TRUE(Run());
    EXPECT_EQ(app->AdFreeSeconds(), 60);
    EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Error).empty());
    EXPECT_TRUE(ChangeEvents().empty());
}

TEST_F(RemoteConfig, AFailedFetchKeepsTheAuthoredValuesAlsoForConfigurationsAttachedLater) {
    // A good run first leaves 77 and 9 among the stored values. Without it, the failing runs below
    // would have nothing they could wrongly apply.
    WriteSource(R"({"App_AdFreeSeconds": 77, "Level_RatePopupLevelStart": 9})");
    ASSERT_TRUE(Run());
    struct Case {
        const char* name;
        std::string text;
    };
    // The last text is well-formed JSON and fails for its size alone: the value is 1 MiB by
    // itself, and the key and braces push the whole over the limit.
    const Case cases[] = {
        {"not JSON", "{nope"},
        {"not an object", "[1, 2]"},
        {"invalid UTF-8", "{\"App_AdFreeSeconds\": \"\xFF\xFE\"}"},
        {"over 1 MiB", "{\"App_AdFreeSeconds\": \"" + std::string(1024 * 1024, 'x') + "\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSource(c.text);
        EXPECT_FALSE(Run());
        // The values of the earlier run are there, but the configurations keep their authored values.
        EXPECT_EQ(app->AdFreeSeconds(), 60);
        // The level is attached after the failed fetch and must show its authored 5, not the
        // stored 9.
        EXPECT_EQ(AttachLevel().RatePopupLevelStart(), 5);
        // rfind with position 0 tests for a prefix; the reason that follows it differs from case
        // to case.
        EXPECT_TRUE(std::any_of(sink->lines.begin(), sink->lines.end(), [](const CapturingSink::Line& line) {
            return line.level == spdlog::level::warn && line.text.rfind("Could not fetch remote config: ", 0) == 0;
        }));
        EXPECT_TRUE(ChangeEvents().empty());
    }
    sdk::FirebaseRemoteConfig::SetSource((dir / "missing.json").string());
    EXPECT_FALSE(Run());
    // The values of the first run are still the stored ones.
    WriteSource(R"({"App_AdFreeSeconds": 77, "Level_RatePopupLevelStart": 9})");
    // The source equals that of the first run, so silence here shows that the failed runs neither
    // replaced nor dropped the stored values.
    ASSERT_TRUE(Run());
    EXPECT_TRUE(ChangeEvents().empty());
}

TEST_F(RemoteConfig, AConfigurationAttachedAfterAGoodFetchIsUpdatedAtOnce) {
    WriteSource(R"({"Level_RatePopupLevelStart": 9, "Level_RatePopupLevelInterval": 4})");
    ASSERT_TRUE(Run());
    // Nothing is fetched and no frame passes after this call, so the values must be applied during
    // the attachment itself.
    PrefabLevelConfig& attached = AttachLevel();
    EXPECT_EQ(attached.RatePopupLevelStart(), 9);
    EXPECT_EQ(attached.RatePopupLevelInterval(), 4);
}

TEST_F(RemoteConfig, UnreadableValuesKeepTheOldOneWithALineAndTheNextPropertyIsStillRead) {
    // The numbers sit just outside their types. 4294967297 is 2^32 + 1 and would wrap to 1 in 32
    // bits, -2147483649 is one below the smallest 32-bit integer, and 1e39 is beyond the largest
    // float. Readable keys stand among them to show that one failure does not stop the rest.
    WriteSource(R"({"App_FirstAdFreeSeconds": "soon", "App_AdFreeSeconds": 4294967297, "App_AdFreeSkips": 3,
                    "App_GoogleBiddingKeywordProbability": 1e39, "App_AdsGoogleBiddingTest": "maybe",
                    "App_BlockedRegions": "{not json", "App_RegionalPrivacyMigrations": {"regionalPrivacyMigrations": []},
                    "Level_RatePopupLevelStart": -2147483649, "Level_RatePopupLevelInterval": 7})");
    ASSERT_TRUE(Run(/*withLevel=*/true));
    EXPECT_EQ(app->AdFreeSeconds(), 60);  // beyond 32 bits: a wrong setting, not a wrapped one
    EXPECT_EQ(app->AdFreeSkips(), 3);
    EXPECT_EQ(level->RatePopupLevelStart(), 5);
    EXPECT_EQ(level->RatePopupLevelInterval(), 7);
    // The error lines use the field's own name, without the "App_" or "Level_" prefix of the
    // remote key.
    for (const char* field : {"firstAdFreeSeconds", "adFreeSeconds", "googleBiddingKeywordProbability",
                              "adsGoogleBiddingTest", "blockedRegions", "ratePopupLevelStart"})
        EXPECT_TRUE(
            HasErrorLine(std::string(field) +
                         " could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?"))
            << field;
    EXPECT_FALSE(HasErrorLine(
        "adFreeSkips could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?"));
}

TEST_F(RemoteConfig, TheShippedSourceHoldsEveryTunableKeyOfTheAppServiceAndLevelConfigurations) {
    sdk::FirebaseRemoteConfig::SetSource(std::string(CORVANE_SOURCE_DIR) + "/data/remoteconfig/RemoteConfig.json");
    // This is the first run on an empty store, so each key that is not an experiment is reported
    // once. The count below therefore has to change whenever such a key is added to or removed
    // from the shipped file.
    ASSERT_TRUE(Run(/*withLevel=*/true));
    EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Error).empty());
    // With the idle islands' "Idle_MinLevelForIdleWorld", the lives' "Challenge_RechargeSeconds" and
    // "Challenge_MaxLifeAmount", the ads' "WaterfallSegmentation_WaterfallSegmentationEnabled" and the skin
    // settings' thirteen "Skin_" keys.
    EXPECT_EQ(ChangeEvents().size(), 47u);
}

TEST_F(RemoteConfig, AnHttpSourceIsReadThroughTheWebLayer) {
    LocalHttpServer server;
    server.Start();
    server.SetRemote(R"({"App_AdFreeSeconds": 33})");
    // The source stays set across the restart inside Run, so the later runs ask the same address
    // and only the server's answer changes.
    sdk::FirebaseRemoteConfig::SetSource(server.Url("/remote"));
    ASSERT_TRUE(Run());
    EXPECT_EQ(app->AdFreeSeconds(), 33);
    server.SetRemote("busy", 503);
    EXPECT_FALSE(Run());
    // The 33 of the good run is still stored, but after a failed fetch the new configuration keeps
    // its authored value.
    EXPECT_EQ(app->AdFreeSeconds(), 60);
    // An answer without an error status of its own fails too when its body cannot be parsed.
    server.SetRemote("not json");
    EXPECT_FALSE(Run());
}

TEST_F(RemoteConfig, AnUnreadableValuesFileIsMovedAsideAndTheSdkStartsEmpty) {
    WriteSource(R"({"App_AdFreeSeconds": 77})");
    ASSERT_TRUE(Run());
    const auto values = sdk::FirebaseRemoteConfig::ValuesPath();
    // Makes sure the SDK really wrote its file here; otherwise the next line would create one, and
    // the test would prove nothing about the SDK's own.
    ASSERT_TRUE(std::filesystem::exists(values));
    std::ofstream(values, std::ios::trunc) << "garbage";
    // Ends the running instance, so that the next one has to start from the damaged file and not
    // from values in memory.
    sdk::FirebaseRemoteConfig::Restart();
    EXPECT_TRUE(sdk::FirebaseRemoteConfig::DefaultInstance().AllValues().empty());
    EXPECT_TRUE(std::filesystem::exists(values.string() + ".unreadable"));
}

}  // namespace
}  // namespace corvane::testsupport
