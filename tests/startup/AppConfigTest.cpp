// Reading the app configuration data asset, and the shipped configuration files.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "services/appconfig/ScriptableAmazonConfig.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/appconfig/ScriptableServiceConfig.hpp"
#include "services/migrations/QorCloudMigration.hpp"

namespace corvane::startup_test {
namespace {

using Json = nlohmann::json;

Json ShippedFile(const std::string& name) {
    std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/data/addressables/configs/" + name);
    return Json::parse(in);
}

TEST(AppConfigTest, ShippedFilesReadWithoutProblems) {
    ScriptableAppConfig app;
    EXPECT_EQ(ScriptableAppConfig::Read(app, ShippedFile("AppConfig.json")), std::vector<std::string>{});
    EXPECT_EQ(app.TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(app.ReferenceResolution().x, 1080.0f);
    EXPECT_FLOAT_EQ(app.ReferenceResolution().y, 1920.0f);
    // No built-in secrets or outside endpoints are shipped.
    EXPECT_EQ(app.GdprDeleteDataKey(), "");
    EXPECT_EQ(app.ReachabilityHost(), "");
    // One cloud migration, the game's own, and no local one.
    EXPECT_TRUE(app.LocalMigrations().empty());
    ASSERT_EQ(app.CloudMigrations().size(), 1u);
    EXPECT_NE(dynamic_cast<const QorCloudMigration*>(app.CloudMigrations()[0].get()), nullptr);

    ScriptableServiceConfig service;
    EXPECT_TRUE(ScriptableServiceConfig::Read(service, ShippedFile("ServiceConfig.json")).empty());
    ScriptableAmazonConfig amazon;
    EXPECT_TRUE(ScriptableAmazonConfig::Read(amazon, ShippedFile("AmazonConfig.json")).empty());
}

TEST(AppConfigTest, ReadsEveryKindOfMember) {
    ScriptableAppConfig config;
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
    EXPECT_EQ(config.BlockedRegions().BlockedRegionsZones[0], (GeoZone{1, 2, 3, 4, "XX"}));
    ASSERT_EQ(config.RegionalPrivacyMigrations().regionalPrivacyMigrations.size(), 1u);
    EXPECT_EQ(config.RegionalPrivacyMigrations().regionalPrivacyMigrations[0].Regions,
              (std::vector<std::string>{"AA", "BB"}));
}

TEST(AppConfigTest, BadMembersAreReportedAndKeepTheirValues) {
    struct Case {
        const char* json;
        const char* problem;  // start of the reported line
    };
    const Case cases[] = {
        {R"({"TargetFrameRate": "fast"})", "TargetFrameRate could not be read"},
        {R"({"TargetFrameRate": 1.5})", "TargetFrameRate could not be read"},
        {R"({"TargetFrameRate": 4294967296})", "TargetFrameRate could not be read"},
        {R"({"UseRemoteConfig": 1})", "UseRemoteConfig could not be read"},
        {R"({"CurrencyIds": ["coins", 3]})", "CurrencyIds could not be read"},
        {R"({"ReferenceResolution": {"x": 1}})", "ReferenceResolution could not be read"},
        {R"({"BlockedRegions": {"BlockedRegionsZones": [{"MinLongitude": 1}]}})", "BlockedRegions could not be read"},
        {R"({"RegionalPrivacyMigrations": []})", "RegionalPrivacyMigrations could not be read"},
        {R"({"TargetFramerate": 30})", "unknown member TargetFramerate"},
        {R"([1, 2])", "the app configuration is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ScriptableAppConfig config;
        const auto problems = ScriptableAppConfig::Read(config, Json::parse(c.json));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
        EXPECT_EQ(config.TargetFrameRate(), 60);
        EXPECT_FLOAT_EQ(config.ReferenceResolution().y, 1920.0f);
        EXPECT_TRUE(config.CurrencyIds().empty());
        EXPECT_TRUE(config.BlockedRegions().BlockedRegionsZones.empty());
    }
}

TEST(AppConfigTest, MigrationListsBuildTheirMigrationsOrFailNamingTheMember) {
    ScriptableAppConfig config;
    ScriptableAppConfig::Read(config, Json::parse(R"({"CloudMigrations": [
        {"Type": "QorCloudMigration", "IntKeys": ["A", "B"], "StringKeys": ["S"]}]})"));
    ASSERT_EQ(config.CloudMigrations().size(), 1u);
    const PrefsToCloudMigration& migration = *config.CloudMigrations()[0];
    EXPECT_EQ(*migration.IntKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(migration.FloatKeys()->empty());
    EXPECT_EQ(*migration.StringKeys(), std::vector<std::string>{"S"});

    struct Case {
        const char* json;
        const char* member;  // named in the error
    };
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
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.member + "\""), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace corvane::startup_test
