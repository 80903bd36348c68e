// Reading the app configuration data asset, and the shipped configuration files.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "services/appconfig/ScriptableAmazonConfig.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/appconfig/ScriptableServiceConfig.hpp"
#include "services/migrations/QorCloudMigration.hpp"

namespace corvane::startup_test {
namespace {

using Json = nlohmann::json;

// The path starts at the source directory set at build time, so the working directory does not
// matter. If the file cannot be opened, the parser gets no input and throws, which fails the
// calling test.
Json ShippedFile(const std::string& name) {
    std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/data/addressables/configs/" + name);
    return Json::parse(in);
}

TEST(AppConfigTest, ShippedFilesReadWithoutProblems) {
    ScriptableAppConfig app;
    // Read reports in two ways: it returns warnings and throws on errors. An empty list therefore
    // means that the shipped file has no unknown member.
    EXPECT_EQ(ScriptableAppConfig::Read(app, ShippedFile("AppConfig.json")), std::vector<std::string>{});
    EXPECT_EQ(app.TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(app.ReferenceResolution().x, 1080.0f);
    EXPECT_FLOAT_EQ(app.ReferenceResolution().y, 1920.0f);
    // No built-in secrets or outside endpoints are shipped.
    EXPECT_EQ(app.GdprDeleteDataKey(), "");
    EXPECT_EQ(app.ReachabilityHost(), "");
    // One cloud migration, the game's own, and no local one.
    EXPECT_TRUE(app.LocalMigrations().empty());
    // Has to stop the test on a mismatch, because the next line indexes the list.
    ASSERT_EQ(app.CloudMigrations().size(), 1u);
    EXPECT_NE(dynamic_cast<const QorCloudMigration*>(app.CloudMigrations()[0].get()), nullptr);

    ScriptableServiceConfig service;
    EXPECT_NO_THROW(ScriptableServiceConfig::Read(service, ShippedFile("ServiceConfig.json")));
    ScriptableAmazonConfig amazon;
    EXPECT_NO_THROW(ScriptableAmazonConfig::Read(amazon, ShippedFile("AmazonConfig.json")));
}

TEST(AppConfigTest, ReadsEveryKindOfMember) {
    ScriptableAppConfig config;
    // Holds one member of each form: text, whole number, fraction, flag, list of strings, vector
    // written as an array, and objects with lists of objects inside.
    const Json data = Json::parse(R"({
        "LoggingHost": "logs.local", "TargetFrameRate": 30, "GoogleBiddingKeywordProbability": 0.25,
        "UseRemoteConfig": true, "CurrencyIds": ["coins", "gems"], "ReferenceResolution": [720, 1280],
        "BlockedRegions": {"BlockedRegionsZones": [{"MinLongitude": 1, "MinLatitude": 2, "MaxLongitude": 3,
                                                    "MaxLatitude": 4, "RegionCode": "XX"}]},
        "RegionalPrivacyMigrations": {"regionalPrivacyMigrations": [
            {"Regions": ["AA", "BB"], "MigrationPeriodStartUtc": "2026-01-01T00:00:00Z"}]}
    })");
    EXPECT_TRUE(ScriptableAppConfig::Read(config, data).empty());
    EXPECT_EQ(config.LoggingHost(), "logs.local");
    EXPECT_EQ(config.TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(config.GoogleBiddingKeywordProbability(), 0.25f);
    EXPECT_TRUE(config.UseRemoteConfig());
    EXPECT_EQ(config.CurrencyIds(), (std::vector<std::string>{"coins", "gems"}));
    EXPECT_FLOAT_EQ(config.ReferenceResolution().x, 720.0f);
    ASSERT_EQ(config.BlockedRegions().BlockedRegionsZones.size(), 1u);
    // The four numbers differ, so two swapped coordinates would be noticed.
    EXPECT_EQ(config.BlockedRegions().BlockedRegionsZones[0], (GeoZone{1, 2, 3, 4, "XX"}));
    ASSERT_EQ(config.RegionalPrivacyMigrations().regionalPrivacyMigrations.size(), 1u);
    EXPECT_EQ(config.RegionalPrivacyMigrations().regionalPrivacyMigrations[0].Regions,
              (std::vector<std::string>{"AA", "BB"}));
}

TEST(AppConfigTest, AMemberOfTheWrongFormIsALoadErrorNamingIt) {
    struct Case {
        const char* json;
        const char* error;  // start of the error's text
    };
    // The errors give the full path of the member, with dots for nesting and list positions
    // counted from 0: the 3 in ["coins", 3] is CurrencyIds[1]. The large numbers are valid JSON
    // but do not fit their members: 4294967296 is 2^32, too big for 32 bits, and 1e39 is above the
    // largest float, about 3.4e38. Members of a zone are required, so one with only MinLongitude
    // fails at MinLatitude, while top-level members may be left out.
    const Case cases[] = {
        {R"({"TargetFrameRate": "fast"})", "member \"TargetFrameRate\": a whole number"},
        {R"({"TargetFrameRate": 1.5})", "member \"TargetFrameRate\": a whole number"},
        {R"({"TargetFrameRate": 4294967296})", "member \"TargetFrameRate\": a whole number"},
        {R"({"TargetFrameRate": -1e300})", "member \"TargetFrameRate\": a whole number"},
        {R"({"GoogleBiddingKeywordProbability": 1e300})",
         "member \"GoogleBiddingKeywordProbability\": a finite number"},
        {R"({"UseRemoteConfig": 1})", "member \"UseRemoteConfig\": true or false"},
        {R"({"LoggingHost": ["a"]})", "member \"LoggingHost\": a string"},
        {R"({"CurrencyIds": ["coins", 3]})", "member \"CurrencyIds[1]\": a string"},
        {R"({"ReferenceResolution": {"x": 1}})", "member \"ReferenceResolution\": a vector"},
        {R"({"ReferenceResolution": [1, "2"]})", "member \"ReferenceResolution[1]\": a finite number"},
        {R"({"BlockedRegions": {"BlockedRegionsZones": [{"MinLongitude": 1}]}})",
         "member \"BlockedRegions.BlockedRegionsZones[0].MinLatitude\" is missing"},
        {R"({"BlockedRegions": {"BlockedRegionsZones": [{"MinLongitude": 1e39, "MinLatitude": 0, "MaxLongitude": 0,
            "MaxLatitude": 0, "RegionCode": "XX"}]}})",
         "member \"BlockedRegions.BlockedRegionsZones[0].MinLongitude\": a finite number"},
        {R"({"RegionalPrivacyMigrations": []})",
         "member \"RegionalPrivacyMigrations.regionalPrivacyMigrations\" is missing"},
        {R"([1, 2])", "the app configuration is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new object per case, so that values from a read that stopped halfway cannot reach the
        // next one.
        ScriptableAppConfig config;
        try {
            ScriptableAppConfig::Read(config, Json::parse(c.json));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& error) {
            // rfind with position 0 can match only at the start, which makes this a prefix check;
            // the rest of the message may change freely. The JSON library's own exceptions do not
            // derive from runtime_error, so one that leaked out of Read would miss this catch and
            // fail the test.
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
        }
    }
}

TEST(AppConfigTest, UnknownMembersAreWarningsAndTheOtherConfigurationsCheckTheirsToo) {
    ScriptableAppConfig app;
    // Differs from TargetFrameRate only in the case of one letter. Names are matched exactly, so
    // the 30 is not taken over and the frame rate stays at its default of 60.
    const auto warnings = ScriptableAppConfig::Read(app, Json::parse(R"({"TargetFramerate": 30})"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("unknown member TargetFramerate", 0), 0u) << warnings[0];
    EXPECT_EQ(app.TargetFrameRate(), 60);

    ScriptableAmazonConfig amazon;
    // 3e9 is a whole number but exceeds 2147483647, the largest signed 32-bit value.
    EXPECT_THROW(ScriptableAmazonConfig::Read(amazon, Json::parse(R"({"BannerWidth": 3e9})")), std::runtime_error);
    ScriptableServiceConfig service;
    EXPECT_THROW(ScriptableServiceConfig::Read(service, Json::parse(R"({"MaxSdkKey": 7})")), std::runtime_error);
}

TEST(AppConfigTest, MigrationListsBuildTheirMigrationsOrFailNamingTheMember) {
    ScriptableAppConfig config;
    ScriptableAppConfig::Read(config, Json::parse(R"({"CloudMigrations": [
        {"Type": "QorCloudMigration", "IntKeys": ["A", "B"], "StringKeys": ["S"]}]})"));
    ASSERT_EQ(config.CloudMigrations().size(), 1u);
    // Refers to an object held by config, so config must not be read again or destroyed while this
    // is in use.
    const PrefsToCloudMigration& migration = *config.CloudMigrations()[0];
    EXPECT_EQ(*migration.IntKeys(), (std::vector<std::string>{"A", "B"}));
    // A key list left out of the JSON reads as an empty list, not as a null pointer, so it can be
    // dereferenced like the others.
    EXPECT_TRUE(migration.FloatKeys()->empty());
    EXPECT_EQ(*migration.StringKeys(), std::vector<std::string>{"S"});

    struct Case {
        const char* json;
        const char* member;  // named in the error
    };
    // The first case puts a valid entry in front, so the error has to name position 1 and not just
    // the list. QorCloudMigration is accepted among the cloud migrations but refused as a local
    // one, so the two lists know different types. When the list itself has the wrong form, the
    // error names it without an index.
    const Case cases[] = {
        {R"({"CloudMigrations": [{"Type": "QorCloudMigration"}, {"Type": "PlayFabMigration"}]})",
         "CloudMigrations[1].Type"},
        {R"({"LocalMigrations": [{"Type": "QorCloudMigration"}]})", "LocalMigrations[0].Type"},
        {R"({"CloudMigrations": ["QorCloudMigration"]})", "CloudMigrations[0]"},
        {R"({"CloudMigrations": {"Type": "QorCloudMigration"}})", "CloudMigrations"},
        {R"({"CloudMigrations": [{"Type": "QorCloudMigration", "IntKeys": [1]}]})", "CloudMigrations[0].IntKeys[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ScriptableAppConfig bad;
        try {
            ScriptableAppConfig::Read(bad, Json::parse(c.json));
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& error) {
            // The quotes are part of the search: "CloudMigrations" with its closing quote does not
            // match an error about "CloudMigrations[0]", so a message naming the wrong level
            // fails.
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.member + "\""), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace corvane::startup_test
