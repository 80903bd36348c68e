// The install time and the first-session flag, written at start-up and read back by the next start.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "StartupFixture.hpp"
#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "model/ContextsDecl.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "services/time/TimeService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane::startup_test {
namespace {

// Runs start-up twice over one preference file and checks that the second run reads back the
// install time and first-session flag the first one wrote. SetUp gives the test its own folder and
// a fixed clock, Start plays one whole process life, and Stored looks at the file between lives.
// The preference store is shared by the whole process, so a test that opens it directly resets it
// afterwards, and the next start then opens it anew.
class InstallAndFirstSessionTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Process id plus test name keeps test programs running side by side, and the two tests
        // here, out of each other's files.
        folder =
            std::filesystem::temp_directory_path() / ("corvane_startup_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
        engine::DateTime::SetUtcNowForTests(firstStart);
    }
    void TearDown() override {
        engine::DateTime::SetUtcNowForTests(std::nullopt);
        engine::PlayerPrefsStore::ResetInstance();
        StartupTest::TearDown();
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    struct Run {
        bool isFirstSession = false;
        engine::DateTime appInstall;
    };

    // One start: the two loaders over the base services, then the quit's preference save.
    Run Start() {
        PerformanceService profiler([] { return std::int64_t{0}; });
        LoaderCollection loaders(profiler);
        Contexts contexts;
        // This loader is never run; its result fields are filled by hand, and they are all the
        // base the two loaders under test get.
        auto& created = loaders.Emplace<CreateAppSystemsLoader>(contexts);
        created.PlayerPrefs = std::make_shared<StavoPlayerPrefs>();
        created.TimeService = &TimeService::Instance();
        created.CorvaneService = &CorvaneService::Instance();
        auto& install = loaders.Emplace<InitAppInstallLoader>();
        auto& firstSession = loaders.Emplace<InitFirstSessionLoader>();
        install.Load(loaders).Result();
        firstSession.Load(loaders).Result();
        EXPECT_EQ(CorvaneService::Instance().AppInstall(), install.AppInstall);
        EXPECT_EQ(CorvaneService::Instance().IsFirstSession(), firstSession.IsFirstSession);
        EXPECT_EQ(firstSession.Service, &CorvaneService::Instance());
        created.PlayerPrefs->Save();
        Run run{firstSession.IsFirstSession, install.AppInstall};
        // The next start is a new process: a reopened store and fresh singletons.
        engine::PlayerPrefsStore::ResetInstance();
        CorvaneService::StaticReload();
        return run;
    }

    // Reads through a short-lived store and drops it again; the default text tells a missing key
    // from an empty value.
    std::string Stored(const char* key) {
        std::string value = StavoPlayerPrefs().GetString(key, "<absent>");
        engine::PlayerPrefsStore::ResetInstance();
        return value;
    }

    std::filesystem::path folder;
    const engine::DateTime firstStart{2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc};
};

TEST_F(InstallAndFirstSessionTest, FirstStartRecordsAndSecondStartReadsBack) {
    const Run first = Start();
    EXPECT_TRUE(first.isFirstSession);
    EXPECT_EQ(first.appInstall.Ticks(), firstStart.Ticks());
    EXPECT_EQ(Stored("Corvane.App.Install"), std::to_string(firstStart.Ticks()));
    // The default -1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(StavoPlayerPrefs().GetInt("Corvane.Session.FirstSession", -1), 0);
    engine::PlayerPrefsStore::ResetInstance();

    // The clock now stands at 5 January 2026, 03:04:05, yet the install time must stay at 2
    // January.
    engine::DateTime::SetUtcNowForTests(firstStart + engine::TimeSpan::FromDays(3));
    const Run second = Start();
    EXPECT_FALSE(second.isFirstSession);
    EXPECT_EQ(second.appInstall.Ticks(), firstStart.Ticks());
    EXPECT_EQ(Stored("Corvane.App.Install"), std::to_string(firstStart.Ticks()));
}

TEST_F(InstallAndFirstSessionTest, UnusableStoredInstallTimesAreRecordedAnew) {
    // The fifth value exceeds the 64-bit maximum 9223372036854775807, while the last one fits in
    // 64 bits and must still be refused.
    for (const char* stored : {"0", "", "12ab", "-5", "99999999999999999999", "3155378976000000000"}) {
        SCOPED_TRACE(stored);
        StavoPlayerPrefs().SetString("Corvane.App.Install", stored);
        StavoPlayerPrefs().Save();
        engine::PlayerPrefsStore::ResetInstance();
        // Cleared for each value so that the count below covers this start alone.
        engine::Console::ClearCaptured();

        const Run run = Start();
        EXPECT_EQ(run.appInstall.Ticks(), firstStart.Ticks());
        EXPECT_EQ(Stored("Corvane.App.Install"), std::to_string(firstStart.Ticks()));
        const auto warnings = engine::Console::Captured(engine::LogChannel::Warning);
        // A stored 0 is replaced silently; each of the other values costs exactly one warning.
        EXPECT_EQ(warnings.size(), std::string(stored) == "0" ? 0u : 1u);
    }
}

}  // namespace
}  // namespace corvane::startup_test
