/*
 * Runs the lives feature frame by frame over a preferences store, clock and settings owned by the
 * test, and checks how lives are earned, stored and announced. Time passes only when a test moves
 * the clock, so hours away cost no real time. The feature finds its surroundings through shared
 * singletons, which is why the fixture resets them around a test and rebuilds them in a fixed
 * order. A run goes OpenWorld, Start, then frames or pause events, and the catch-up for time away
 * shows right after Start, before a frame has run. The last two tests check the challenge settings
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <functional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "app/systems/Feature.hpp"
#include "common/StubChallengeConfig.hpp"
#include "common/TestEnvironment.hpp"
#include "common/UserDataBackend.hpp"
#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "meta/lives/LifeFeature.hpp"
#include "meta/lives/LifeService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/config/QorConfigAssets.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "services/config/RemoteConfigValueMap.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/time/ITimeProvider.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/LocalUserData.hpp"

namespace corvane {
namespace {

using engine::DateTime;

constexpr const char* DateKey = ChallengesService::LifeLastPlayDateKey;
constexpr const char* KnownKey = ChallengesService::LifeLastKnownSecondsKey;

// The values are plain public fields so that a test can change them before Start. The contexts get
// a raw pointer to this object, so it has to outlive the feature that reads it.
class FakeChallengeConfig : public test::StubChallengeConfig {
public:
    // Does nothing, so the values stay as the test set them.
    void Update() override {}
    int32_t MaxLifeAmount() const override { return maximum; }
    int32_t RechargeSeconds() const override { return recharge; }
    int32_t maximum = 5;
    int32_t recharge = 600;
};

// A clock the test moves: UTC, the local time two hours ahead, and the frame's delta.
class TestClock : public ITimeProvider {
public:
    // At the start 12:00 UTC gives 14:00 local. Code that mixed the two up would be 7200 s off,
    // which is 12 recharge periods of 600 s and so shows in the life counts.
    DateTime Now() const override { return DateTime::SpecifyKind(utc.AddSeconds(7200), engine::DateTimeKind::Local); }
    DateTime UtcNow() const override { return utc; }
    float DeltaTime() const override { return delta; }
    float TimeScale() const override { return 1.0f; }
    void SetTimeScale(float) override {}
    // Public because tests also move it directly, to let time pass while no frame runs.
    DateTime utc{2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
    float delta = 0.0f;
};

// A store of the test's own, the user data and the pause state over it, the test's clock and settings, and the
// lives feature run frame by frame. Restart ends a run as quitting does and starts a new one over the store.
class Lives : public ::testing::Test {
protected:
    // The path has to be set before OpenWorld, which asks for the store's instance and would
    // otherwise open it somewhere else.
    void SetUp() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        testsupport::CaptureLogging();
        dir = testsupport::FreshTestDirectory("corvane-lives");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        clock = std::make_shared<TestClock>();
        OpenWorld();
    }

    // Goes from the user inwards: the feature ends while its services still exist, the user data
    // goes before the prefs it was built over, and the store's instance is dropped before its
    // directory is deleted.
    void TearDown() override {
        // A test that never calls Start, such as the date round trip, has no feature here.
        if (feature) feature->TearDown();
        feature.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        userData.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        engine::Console::Reset();
        std::filesystem::remove_all(dir);
    }

    // Builds from the store upwards, as each object takes the one before it by reference, and then
    // hands them to the singletons. Restart calls it again after resetting those singletons, so
    // whatever the feature needs from them has to be registered here.
    void OpenWorld() {
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData = std::make_unique<LocalUserData>(*prefs);
        backend = std::make_unique<test::UserDataBackend>(*userData);
        BackendService::Instance().RegisterBackend(*backend);
        paused = std::make_unique<AppPausedService>();
        CorvaneService::Instance().SetAppPausedService(paused.get());
        // A new service over the same clock object: after a restart the time goes on from where
        // the test left it.
        TimeService::SetInstance(std::make_shared<TimeService>(clock));
        Contexts::sharedInstance().config->SetChallengeConfig(&config);
    }

    // Initialize is where the stored absence is caught up, so stored state has to be written
    // before this call.
    void Start() {
        feature = std::make_shared<Feature>();
        feature->Add(std::make_shared<LifeFeature>(Contexts::sharedInstance()));
        feature->CommitChanges();
        feature->Initialize();
    }

    // Moves the frame delta and the UTC time by the same amount before the systems run, so a
    // countdown and a stored date agree. With the default of 0 a frame runs without time passing,
    // which lets effects that come one frame late take place.
    void Frame(float seconds = 0.0f) {
        clock->delta = seconds;
        clock->utc = clock->utc.AddSeconds(seconds);
        feature->Execute();
        feature->Cleanup();
    }

    // Quits as the app does (the pause first, then the tear-down and the save) and starts again `minutes` later.
    void Restart(double minutes) {
        // The pause has to come while the feature is still alive, because that is when the date
        // and the clock are stored.
        paused->IsPaused(true);
        feature->TearDown();
        feature.reset();
        // The values have to reach the store before the user data and the store's instance are
        // dropped, or the next run would not find them.
        userData->Flush();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        userData.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        // Time moves while nothing runs, so the new run can learn of the absence only from the
        // stored date.
        clock->utc = clock->utc.AddSeconds(minutes * 60.0);
        OpenWorld();
        Start();
    }

    // The stored state of a run that paused `minutesAgo` with `lives` and the clock at `known`.
    void StoreAbsence(int lives, float known, double minutesAgo) {
        // With the clock at 12:00 UTC, StoreAbsence(1, 120, 25) stores one life, 120 s and the
        // date 11:35 UTC. Call it before Start, which uses the date up.
        userData->SetInt(ChallengesService::LifeKey, lives, true);
        userData->SetFloat(KnownKey, known, true);
        userData->SetString(DateKey, LifeService::FormatDate(clock->utc.AddSeconds(-minutesAgo * 60.0)), true);
    }

    GameContext& Game() { return *Contexts::sharedInstance().game; }
    // Gives -1 when there is no life component, to tell that apart from a count of 0.
    int LifeValue() { return Game().hasLife() ? Game().life().Value : -1; }

    // Seconds from the local now to each scheduled notification, by id.
    std::vector<std::pair<int, double>> Scheduled() {
        // Delivery times are local, so they are compared with Now(); UtcNow() would make each one
        // two hours too long. The order of the service's list is kept, and tests rely on it.
        std::vector<std::pair<int, double>> due;
        for (const LocalNotification& n : NotificationService::Instance().ScheduledNotifications())
            due.emplace_back(n.Id, (n.DeliveryTime - clock->Now()).TotalSeconds());
        return due;
    }

    std::filesystem::path dir;
    std::shared_ptr<TestClock> clock;
    // Held by value and shared by pointer, so a change made in a test is seen by the next read.
    FakeChallengeConfig config;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<LocalUserData> userData;
    std::unique_ptr<test::UserDataBackend> backend;
    std::unique_ptr<AppPausedService> paused;
    std::shared_ptr<Feature> feature;
};

// 25 minutes are 1500 s: two periods take 1200 s, and the other 300 s come off the stored 120 s,
// which leaves -180. The count goes from 1 to 3.
TEST_F(Lives, CatchUpEarnsWholePeriodsAndTheTimerTakesTheRest) {
    // 25 minutes away at 10 minutes a life with 120 s left: two lives, and the clock 180 s overdue.
    StoreAbsence(1, 120.0f, 25.0);
    Start();
    EXPECT_EQ(LifeValue(), 3);
    ASSERT_TRUE(Game().hasLifeTimer());
    EXPECT_NEAR(Game().lifeTimer().Value, -180.0f, 0.01f);
    // The date is used up by the catch-up, so a later start cannot count the same absence again.
    EXPECT_FALSE(userData->HasKey(DateKey));
    // No time passes in this frame. The overdue clock alone grants the life, and the next
    // countdown starts at the full 600 s, not at 600 - 180 = 420.
    Frame();
    EXPECT_EQ(LifeValue(), 4);
    EXPECT_FLOAT_EQ(Game().lifeTimer().Value, 600.0f);
    // The earned life is written with the next frame's save.
    Frame();
    EXPECT_EQ(userData->GetInt(ChallengesService::LifeKey), 4);
}

TEST_F(Lives, LongAbsenceFillsTheStockButNeverLowersIt) {
    struct Case {
        int stored;
        int expected;
    };
    // 600 minutes are 60 periods. A stock of 2 stops at the maximum of 5, while 7, already above
    // the maximum, stays 7 and is not cut down to 5.
    for (const Case c : {Case{2, 5}, Case{7, 7}}) {
        SCOPED_TRACE(c.stored);
        StoreAbsence(c.stored, 30.0f, 600.0);
        Start();
        Frame();
        EXPECT_EQ(LifeValue(), c.expected);
        EXPECT_FALSE(Game().hasLifeTimer());
        EXPECT_FALSE(userData->HasKey(DateKey));
        EXPECT_TRUE(Scheduled().empty());
        // Ends this case's run so that the next can start in the same test. Resetting the contexts
        // also drops the settings pointer, so it is set again; the user data stays and
        // StoreAbsence overwrites it.
        feature->TearDown();
        Contexts::ResetSharedInstance();
        Contexts::sharedInstance().config->SetChallengeConfig(&config);
    }
}

// With nothing stored the count is 0, so five lives are missing. At 1800 s a life the full notice
// is due in 5 * 1800 = 9000 s and the next-life notice in 1800 s.
TEST_F(Lives, FreshInstallStartsEmptyWithBothNotifications) {
    config.recharge = 1800;
    Start();
    Frame();
    EXPECT_EQ(LifeValue(), 0);
    ASSERT_TRUE(Game().hasLifeTimer());
    EXPECT_FLOAT_EQ(Game().lifeTimer().Value, 1800.0f);
    const auto due = Scheduled();
    ASSERT_EQ(due.size(), 2u);
    // The full notice is expected first in the list, although it is due later.
    EXPECT_EQ(due[0].first, 145);
    EXPECT_NEAR(due[0].second, 9000.0, 0.01);
    EXPECT_EQ(due[1].first, 140);
    EXPECT_NEAR(due[1].second, 1800.0, 0.01);
    const LocalNotification& full = NotificationService::Instance().ScheduledNotifications()[0];
    EXPECT_EQ(full.TrackingId, "all_lives_ready");
    EXPECT_EQ(NotificationService::Instance().ScheduledNotifications()[1].TrackingId, "life_ready");
}

// With 4 of 5 lives the next life is also the last, so both notices would fall due at 600 s, and
// just the full one (145) is scheduled.
TEST_F(Lives, OneMissingLifeSchedulesOnlyTheFullNoticeAndEarningItCancelsBoth) {
    userData->SetInt(ChallengesService::LifeKey, 4, true);
    Start();
    Frame();
    const auto due = Scheduled();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].first, 145);
    EXPECT_NEAR(due[0].second, 600.0, 0.01);

    // Leaves 1 s on the clock, so the 1.5 s of the following frame take it past zero.
    Frame(599.0f);
    EXPECT_EQ(LifeValue(), 4);
    // The clock reaches 0 in one frame and the life follows in the next.
    Frame(1.5f);
    EXPECT_EQ(LifeValue(), 4);
    Frame();
    EXPECT_EQ(LifeValue(), 5);
    EXPECT_FALSE(Game().hasLifeTimer());
    EXPECT_TRUE(Scheduled().empty());
    // Longer than a whole period: a countdown still running at a full stock would add a sixth life
    // here.
    Frame(1000.0f);
    EXPECT_EQ(LifeValue(), 5);
}

// While the game itself is paused or an ad covers it, the app's pause event must not count as time
// away.
TEST_F(Lives, AGamePauseOrAnAdNeitherStoresADateNorGrantsLives) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> holds = {
        {"game pause", [](bool on) { Contexts::sharedInstance().gameState->isPause(on); }},
        {"full-screen ad", [this](bool on) { paused->IsShowingAd(on); }},
    };
    userData->SetInt(ChallengesService::LifeKey, 2, true);
    Start();
    // Brings the countdown from 600 to 500 s. The frames inside the loop pass no time, so it is
    // still 500 at the counted pause below.
    Frame(100.0f);
    for (const auto& [name, hold] : holds) {
        SCOPED_TRACE(name);
        // The hold is set before the pause and lifted after the resume, so it covers both events.
        hold(true);
        paused->IsPaused(true);
        EXPECT_FALSE(userData->HasKey(DateKey));
        // An hour is six periods, enough to fill the stock if the absence were counted by mistake.
        clock->utc = clock->utc.AddSeconds(3600.0);
        paused->IsPaused(false);
        hold(false);
        Frame();
        EXPECT_EQ(LifeValue(), 2);
    }
    // A counted pause stores the date and the clock; the resume 25 minutes later catches up and forgets it.
    paused->IsPaused(true);
    EXPECT_EQ(LifeService::ParseDate(userData->GetString(DateKey)), clock->utc);
    EXPECT_FLOAT_EQ(userData->GetFloat(KnownKey), 500.0f);
    clock->utc = clock->utc.AddSeconds(25 * 60.0);
    // The resume catches up at once, without a frame: 1500 s give two lives (2 to 4), and the
    // other 300 s take the countdown from 500 to 200.
    paused->IsPaused(false);
    EXPECT_EQ(LifeValue(), 4);
    EXPECT_NEAR(Game().lifeTimer().Value, 200.0f, 0.05f);
    EXPECT_FALSE(userData->HasKey(DateKey));
}

// A full stock has no countdown, so 0 is stored for it. The date is stored all the same, and the
// resume has to remove it even though two hours, or 12 periods, add nothing.
TEST_F(Lives, AFullStockOnPauseStoresZeroAndResumeChangesNothing) {
    userData->SetInt(ChallengesService::LifeKey, 5, true);
    Start();
    Frame();
    paused->IsPaused(true);
    EXPECT_TRUE(userData->HasKey(DateKey));
    EXPECT_EQ(userData->GetFloat(KnownKey), 0.0f);
    clock->utc = clock->utc.AddSeconds(7200.0);
    paused->IsPaused(false);
    Frame();
    EXPECT_EQ(LifeValue(), 5);
    EXPECT_FALSE(Game().hasLifeTimer());
    EXPECT_FALSE(userData->HasKey(DateKey));
}

// A date in the future is readable and passes without a warning; text in another form is refused
// with one. Either way the stored 3 lives remain and the countdown runs on.
TEST_F(Lives, ATurnedBackClockOrAnUnreadableDateKeepsTheStoredCount) {
    struct Case {
        const char* name;
        std::string date;
        bool warns;
    };
    // Two of the refused texts name 11:00, an hour before the clock. If they were accepted, six
    // periods would fill the stock to 5, so a count of 3 proves that they were not used.
    const std::vector<Case> cases = {
        {"clock turned back", LifeService::FormatDate(clock->utc.AddSeconds(3600.0)), false},
        {"device-culture text", "3/1/2026 11:00:00 AM", true},
        {"missing digits", "2026-03-01T11:00:00Z", true},
        {"month 13", "2026-13-01T11:00:00.0000000Z", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case logged, as the warning check below has to see this case
        // alone.
        engine::Console::Reset();
        testsupport::CaptureLogging();
        userData->SetInt(ChallengesService::LifeKey, 3, true);
        userData->SetFloat(KnownKey, 50.0f, true);
        userData->SetString(DateKey, c.date, true);
        Start();
        EXPECT_EQ(LifeValue(), 3);
        EXPECT_EQ(engine::Console::Captured(engine::LogChannel::Warning).empty(), !c.warns);
        Frame();
        EXPECT_EQ(LifeValue(), 3);
        EXPECT_TRUE(Game().hasLifeTimer());
        feature->TearDown();
        Contexts::ResetSharedInstance();
        Contexts::sharedInstance().config->SetChallengeConfig(&config);
    }
}

// The seven fraction digits are ticks of 100 ns, so 1234567 ticks come out as .1234567 and nothing
// is lost on the way back.
TEST_F(Lives, DatesRoundTripInOneFormOnly) {
    const DateTime at = DateTime(2026, 12, 28, 3, 4, 5, 0, engine::DateTimeKind::Utc).AddTicks(1234567);
    EXPECT_EQ(LifeService::FormatDate(at), "2026-12-28T03:04:05.1234567Z");
    EXPECT_EQ(LifeService::ParseDate(LifeService::FormatDate(at)), at);
    // Among the refused texts are one without the closing Z, one with text after it, 30 February
    // and hour 25. Parsing reports failure as an empty optional and does not throw.
    for (const char* text : {"", "2026-12-28T03:04:05.1234567", "2026-12-28T03:04:05.1234567Z trailing",
                             "2026-02-30T03:04:05.0000000Z", "2026-12-28T25:04:05.0000000Z"})
        EXPECT_FALSE(LifeService::ParseDate(text).has_value()) << text;
}

// Covers the whole path through the store: the quit writes count, clock and date, and the new run
// reads them back.
TEST_F(Lives, ARestartTwentyFiveMinutesOnCatchesUpOnceAndKeepsNoDate) {
    userData->SetInt(ChallengesService::LifeKey, 2, true);
    Start();
    Frame(100.0f);
    EXPECT_EQ(LifeValue(), 2);
    Restart(25.0);
    // 500 s left at the quit: two lives in 20 minutes, 5 minutes off the next one.
    EXPECT_EQ(LifeValue(), 4);
    EXPECT_NEAR(Game().lifeTimer().Value, 200.0f, 0.05f);
    EXPECT_FALSE(userData->HasKey(DateKey));
    // Takes the countdown from 200 to 190 s, the value the second quit stores and the second start
    // has to bring back unchanged.
    Frame(10.0f);
    // A second restart at once counts only the moment since the last quit.
    Restart(0.0);
    EXPECT_EQ(LifeValue(), 4);
    EXPECT_NEAR(Game().lifeTimer().Value, 190.0f, 0.05f);
}

// The exception has to name the bad member, so that a wrong setting can be found from the message.
TEST(ChallengeSettings, LivesNeedAPositiveRechargeAndMaximum) {
    PrefabChallengeConfig config;
    EXPECT_NO_THROW(PrefabChallengeConfig::Read(config, {{"MaxLifeAmount", 8}, {"RechargeSeconds", 90}}));
    EXPECT_EQ(config.MaxLifeAmount(), 8);
    for (const char* member : {"MaxLifeAmount", "RechargeSeconds"}) {
        // A new object for each member, with just that member given, so the zero is the one
        // possible cause of the error.
        PrefabChallengeConfig bad;
        try {
            PrefabChallengeConfig::Read(bad, {{member, 0}});
            // ADD_FAILURE lets the loop go on to the second member, where FAIL would end the test.
            ADD_FAILURE() << member;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(member), std::string::npos) << error.what();
        }
    }
}

// Values are judged one by one: the 300 is taken although the 0 beside it is refused, and the
// maximum keeps its 5. The refusal is logged as an error.
TEST(ChallengeSettings, RemoteValuesBelowOneKeepThePreviousValue) {
    // There is no fixture here, so the test clears the shared state itself, before and after.
    engine::StaticReset::RunAll();
    Contexts::ResetSharedInstance();
    testsupport::CaptureLogging();
    auto values = std::make_shared<RemoteConfigValueMap>();
    (*values)["Challenge_RechargeSeconds"] = sdk::ConfigValue("300", sdk::ValueSource::RemoteValue);
    (*values)["Challenge_MaxLifeAmount"] = sdk::ConfigValue("0", sdk::ValueSource::RemoteValue);
    Contexts::sharedInstance().config->SetRemoteConfigValues(values);
    PrefabChallengeConfig config;
    config.Update();
    EXPECT_EQ(config.RechargeSeconds(), 300);
    EXPECT_EQ(config.MaxLifeAmount(), 5);
    EXPECT_FALSE(engine::Console::Captured(engine::LogChannel::Error).empty());
    engine::Console::Reset();
    Contexts::ResetSharedInstance();
}

}  // namespace
}  // namespace corvane
