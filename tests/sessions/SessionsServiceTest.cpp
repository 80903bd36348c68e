/*
 * Drives the session service through starts, pauses, resumes and restarts, and reads the results
 * from the preferences store, the log sink and the recorded tracking events. The fixture's Open
 * builds the preferences, the user data and the service over one store file, and Close saves and
 * lets go of that store, so calling both imitates a restart of the app. Time moves only when a
 * test changes the clock or steps the frame host. Pausing goes through the pause service, which
 * the session service follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "services/messaging/FirebaseMessagingService.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/time/ITimeService.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "analytics/tracking/SessionTrackingExtension.hpp"
#include "sessions/SessionsService.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane {
namespace {

// Stands still until a test moves it, so durations are exact. The frame delta is set separately:
// Advance changes the session's duration and leaves the play time counted by Update alone.
class StepClock final : public ITimeService {
public:
    engine::DateTime Now() const override { return utc; }
    engine::DateTime UtcNow() const override { return utc; }
    float DeltaTime() const override { return delta; }
    // Seconds become ticks at ten million per second. A negative value turns the clock back.
    void Advance(double seconds) { utc = engine::DateTime(utc.Ticks() + static_cast<int64_t>(seconds * 1e7)); }

    engine::DateTime utc{engine::DateTime::UnixEpochTicks + 1'700'000'000LL * 10'000'000LL};
    float delta = 0.0f;
};

class Sessions : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        dir = testsupport::FreshTestDirectory("sessions");
        // The path must be set before Open, which takes the store instance and reads from it.
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        hub->SetGdprConsent(true);
        Open();
    }
    void TearDown() override {
        // The service holds plain pointers to the user data and the preferences, and the user data
        // is built on the preferences, so they are released in that order.
        service.reset();
        userData.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        TrackingFixture::TearDown();
    }

    // A new process over the same store.
    void Open() {
        service.reset();
        userData.reset();
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData = std::make_unique<LocalUserData>(*prefs);
        // The missing key marks the first run. It is written straight afterwards, so the next Open
        // over the same store finds it and reports a later session.
        corvane.IsFirstSession(!prefs->HasKey("Corvane.Session.FirstSession"));
        prefs->SetInt("Corvane.Session.FirstSession", 0);
        service = std::make_unique<SessionsService>();
        service->Init(&clock, &paused, &corvane, &messaging, prefs.get(), &corvane, &NotificationService::Instance(),
                      userData.get(), hub.get());
    }

    void Close() {
        // The service is detached before the save, and the store instance is dropped last, so that
        // the next Open takes its values from the file and not from memory.
        service->Deinit();
        prefs->Save();
        engine::PlayerPrefsStore::ResetInstance();
    }

    // Gives the login sources in the order they were sent. Other events, such as session_end, are
    // left out.
    std::vector<std::string> LoginMethods() const {
        std::vector<std::string> methods;
        for (const auto& e : proxy->events)
            if (e.name == "login") methods.push_back(e.parameters[0].StringValue());
        return methods;
    }

    std::filesystem::path dir;
    StepClock clock;
    AppPausedService paused;
    CorvaneService corvane;
    FirebaseMessagingService messaging;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<LocalUserData> userData;
    std::unique_ptr<SessionsService> service;
};

TEST_F(Sessions, FirstRunStartsSessionOneFromTickZeroAndReportsTheStart) {
    // This is the start of the previous session as found in the store, so it is zero on a first
    // run, while the store already holds the current start.
    EXPECT_EQ(service->LastSessionStartTime.Ticks(), 0);
    EXPECT_EQ(service->TotalSessions(), 1);
    EXPECT_EQ(prefs->GetString("Corvane.Session.LastSession"), std::to_string(clock.utc.Ticks()));
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackSessionStart"));
    EXPECT_EQ(LoginMethods(), std::vector<std::string>{"icon_launch"});
}

TEST_F(Sessions, PauseEndsTheSessionAndResumeStartsAnotherReportedAfterAHundredMilliseconds) {
    // The fraction is dropped: 42.7 s is reported as 42 in both the log and the event.
    clock.Advance(42.7);
    paused.IsPaused(true);
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackSessionEnd - duration: 42"));
    ASSERT_FALSE(proxy->events.empty());
    EXPECT_EQ(proxy->events.back().name, "session_end");
    EXPECT_EQ(proxy->events.back().parameters[0].LongValue(), 42);

    clock.delta = 0.5f;
    service->Update();
    EXPECT_FLOAT_EQ(service->TotalSessionLengthFirstSession(), 0.5f);
    // The resume opens session 2 and ends the first session, so the next Update adds its 0.5 s to
    // the total only: 1.0 against 0.5.
    paused.IsPaused(false);
    EXPECT_EQ(service->TotalSessions(), 2);
    EXPECT_FALSE(corvane.IsFirstSession());
    service->Update();
    EXPECT_FLOAT_EQ(service->TotalSessionLengthFirstSession(), 0.5f);  // stops growing after the first session
    EXPECT_FLOAT_EQ(service->TotalSessionLength(), 1.0f);

    // The message arrives after the resume but before the delayed report, which must still pick it
    // up.
    messaging.SetMessage({"m1"});
    // 0.05 s is short of the 0.1 s delay. The next step brings the sum to 0.11 s and the report
    // runs.
    engine::FrameHost::Instance().Step(0.05);
    EXPECT_FALSE(sink->Has(spdlog::level::debug, "TrackSessionStartFromAppResume"));
    engine::FrameHost::Instance().Step(0.06);
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackSessionStartFromAppResume"));
    // The login event reads the push message when the delayed report runs.
    EXPECT_EQ(LoginMethods(), (std::vector<std::string>{"icon_launch", "push_notification"}));
    // Reporting the login uses up the message, so it cannot be credited to a later session as
    // well.
    EXPECT_FALSE(messaging.HasMessage());
}

TEST_F(Sessions, PausesOfAnAdOrOfThePermissionDialogAreNoSessionBoundaries) {
    // The flag is raised before the pause and lowered after the resume, so both changes fall
    // inside the ad.
    paused.IsShowingAd(true);
    paused.IsPaused(true);
    paused.IsPaused(false);
    paused.IsShowingAd(false);
    paused.IsCheckingNotificationPermissions = true;
    paused.IsPaused(true);
    paused.IsPaused(false);
    EXPECT_EQ(service->TotalSessions(), 1);
    // The clock has not moved, so a session ended by mistake would have logged exactly this
    // duration.
    EXPECT_FALSE(sink->Has(spdlog::level::debug, "TrackSessionEnd - duration: 0"));
}

TEST_F(Sessions, PlayTimeIsWrittenOnlyWhenAWholeSecondIsCrossed) {
    clock.delta = 0.4f;
    std::vector<float> written;
    for (int i = 0; i < 6; ++i) {
        service->Update();
        // The default of -1 shows that nothing is stored yet. It becomes the first entry of the
        // list, which is why three entries stand for two writes.
        const float stored = prefs->GetFloat("Corvane.Session.TotalLengthFirstSession", -1.0f);
        if (written.empty() || written.back() != stored) written.push_back(stored);
    }
    // 0.4 0.8 1.2* 1.6 2.0* 2.4: only 1.2 and 2.0 reach the store.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_FLOAT_EQ(written[1], 1.2f);
    // Five additions of 0.4f gather rounding error, hence the tolerance.
    EXPECT_NEAR(written[2], 2.0f, 1e-5);
}

TEST_F(Sessions, TheLoginSourceIsPushThenLocalNotificationThenIcon) {
    // Drops the icon_launch login that Open caused, so that the list below holds just the three
    // calls made here.
    proxy->events.clear();
    NotificationService::Instance().SetLastNotificationTrackingId("ln_7");
    messaging.SetMessage({"m"});
    // Both sources are set and push wins. That call consumes the message, so the second one falls
    // through to the local notification, and the third, with the id cleared, to the icon.
    SessionTrackingExtension::TrackSessionLogin(*hub, &messaging, &NotificationService::Instance());
    SessionTrackingExtension::TrackSessionLogin(*hub, &messaging, &NotificationService::Instance());
    NotificationService::Instance().SetLastNotificationTrackingId(std::nullopt);
    SessionTrackingExtension::TrackSessionLogin(*hub, &messaging, &NotificationService::Instance());
    EXPECT_EQ(LoginMethods(), (std::vector<std::string>{"push_notification", "local_notification", "icon_launch"}));
    EXPECT_EQ(proxy->events[1].parameters[1].StringValue(), "ln_7");
    EXPECT_TRUE(sink->Has(spdlog::level::info, "User tapped on local notification (ln_7) to open the app."));
}

TEST_F(Sessions, TwoProcessesKeepTheCountersAndAnUnreadableLastSessionIsReadAsZero) {
    clock.delta = 1.5f;
    service->Update();
    async::Task<void> saved = userData->SaveAsync();
    // The save is asynchronous, so a few frames are run before the store is closed.
    engine::FrameHost::Instance().StepFrames(3);
    Close();
    Open();
    EXPECT_EQ(service->TotalSessions(), 2);
    EXPECT_FLOAT_EQ(service->TotalSessionLength(), 1.5f);
    // The clock did not move between the two runs, so the start stored by the first equals the
    // current time.
    EXPECT_EQ(service->LastSessionStartTime.Ticks(), clock.utc.Ticks());

    // Opened again without Close, the service reads this text from the same store. It cannot be
    // parsed as ticks, so it counts as zero and is logged as an error.
    prefs->SetString("Corvane.Session.LastSession", "yesterday");
    Open();
    EXPECT_EQ(service->LastSessionStartTime.Ticks(), 0);
    EXPECT_TRUE(sink->Has(spdlog::level::err, "Unreadable Corvane.Session.LastSession 'yesterday' is read as 0"));
}

TEST_F(Sessions, ASessionEndOnAClockThatWentBackCountsNothing) {
    // The raw difference would be -3600 s; the reported duration stops at zero.
    clock.Advance(-3600);
    paused.IsPaused(true);
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackSessionEnd - duration: 0"));
}

}  // namespace
}  // namespace corvane
