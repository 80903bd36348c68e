#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "common/ProgramRun.hpp"

namespace corvane {
namespace {

class HeadlessAds : public ::testing::Test {
protected:
    void SetUp() override {
        prefs = std::filesystem::temp_directory_path() /
                ("corvane-ads-run-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        std::filesystem::remove(prefs);
    }
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
        if (!remoteValues.empty()) std::filesystem::remove(remoteValues);
    }
    // The shipped remote values with `changes` over them, as a file for --remote-config.
    std::string RemoteValues(const nlohmann::json& changes) {
        std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/data/remoteconfig/RemoteConfig.json");
        nlohmann::json values = nlohmann::json::parse(in);
        values.update(changes);
        remoteValues = prefs.string() + ".remote.json";
        std::ofstream(remoteValues) << values.dump();
        return remoteValues.string();
    }
    testsupport::ProgramRun Run(const std::string& arguments) {
        return testsupport::RunCommand(std::string("\"") + CORVANE_GAME_BINARY + "\" --headless --data \"" +
                                       CORVANE_SOURCE_DIR + "/data\" --prefs \"" + prefs.string() + "\" " + arguments +
                                       " 2>&1");
    }
    static bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

    std::filesystem::path prefs;
    std::filesystem::path remoteValues;
};

// The mediation providers over the stand-in: the level ends ask for interstitials, some show; the SDK's key,
// and ids of the configuration, never reach the log. Without ad-free skips the pacing lets one through even though
// the automatic player's rewarded videos keep restarting the skip count.
TEST_F(HeadlessAds, TheMediationPathShowsPacedInterstitialsAndLogsNoSecret) {
    const auto run = Run("--levels 7 --ads max --remote-config \"" + RemoteValues({{"App_AdFreeSkips", 0}}) + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "Corvane: ad interstitial level/level_complete: blocked")) << run.out;
    EXPECT_TRUE(Has(run.out, "Corvane: ad interstitial level/level_complete: shown")) << run.out;
    EXPECT_TRUE(Has(run.out, "Corvane: ads: sdk started, ")) << run.out;
    // Nor do the ad unit and pre-bid ids (the analytics debug lines hide the ad unit ids).
    for (const char* id : {"qsk-dummy-7f3c9a1e-mediation-key", "qau-dummy-banner-5d21", "qau-dummy-interstitial-8b47",
                           "qau-dummy-rewarded-2e96", "apsapp-dummy-android-0001", "apsslot-dummy-android"})
        EXPECT_FALSE(Has(run.out, id)) << id;
}

TEST_F(HeadlessAds, TheDebugOptionsReachTheRewardedFlowAndTheNoAdsState) {
    const auto run = Run("--quiet --levels 1 --debug-option ShowRewardedVideo --debug-option ToggleNoAds");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "Corvane: ad rewarded debug/ShowRewardedVideo: reward")) << run.out;
    EXPECT_TRUE(Has(run.out, "Corvane: ads disabled")) << run.out;
    EXPECT_TRUE(Has(run.out, "Corvane: ads: sdk started, 0 loads, 1 shows")) << run.out;
}

}  // namespace
}  // namespace corvane
