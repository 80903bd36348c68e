#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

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
    }
    testsupport::ProgramRun Run(const std::string& arguments) {
        return testsupport::RunCommand(std::string("\"") + CORVANE_GAME_BINARY + "\" --headless --data \"" +
                                       CORVANE_SOURCE_DIR + "/data\" --prefs \"" + prefs.string() + "\" " + arguments +
                                       " 2>&1");
    }
    static bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

    std::filesystem::path prefs;
};

// The mediation providers over the stand-in: the level ends ask for interstitials, some show; the SDK's key,
// and ids of the configuration, never reach the log.
TEST_F(HeadlessAds, TheMediationPathShowsPacedInterstitialsAndLogsNoSecret) {
    const auto run = Run("--levels 7 --ads max");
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
