// Local notifications: the passive reminders' slots, ids, texts and their bounded search; the platform
// stand-in's schedules kept across processes (and an unreadable file moved aside); the stored permission
// and its check; and the permission report.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppPausedService.hpp"
#include "app/appsystems/NotificationClickedSystem.hpp"
#include "app/appsystems/NotificationReceivedSystem.hpp"
#include "app/appsystems/TrackNotificationClickedSystem.hpp"
#include "app/appsystems/TrackNotificationReceivedSystem.hpp"
#include "app/systems/Feature.hpp"
#include "async/Scheduler.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Application.hpp"
#include "engine/DateTime.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "sdk/notifications/LocalNotificationCenter.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/tracking/MessagingTrackingExtension.hpp"
#include "tracking/TrackingFixture.hpp"
#include "ui/notifications/SchedulePassiveNotificationSystem.hpp"

using namespace corvane;

namespace {

// Local time in March 2026. The scheduler is handed its current time as an argument, so the tests
// do not depend on the real clock.
engine::DateTime At(int day, int hour, int minute) {
    return engine::DateTime(2026, 3, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

class Notifications : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        // The channel id is built from this identifier, and a later test expects
        // "com.tavrine.qor.channel".
        engine::Application::SetIdentifier("com.tavrine.qor");
        dir = testsupport::FreshTestDirectory("corvane-notifications");
    }
    void TearDown() override {
        TrackingFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Returns a fresh list on each call, so a list stored earlier does not show later scheduling.
    static std::vector<LocalNotification> Pending() { return NotificationService::Instance().ScheduledNotifications(); }
    // Pumps the main scheduler only; it does not advance the frame host.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) async::Scheduler::Main().Pump();
    }

    std::filesystem::path dir;
};

using S = SchedulePassiveNotificationSystem;

TEST_F(Notifications, ThreeDailyRemindersAtElevenShareOneTrackingId) {
    // The first slot is 60 minutes after 10:00 and the next ones follow 1440 minutes, or one day,
    // apart: 11:00 on the 10th, 11th and 12th. The return value is the number placed.
    EXPECT_EQ(S::Schedule(At(10, 10, 0), 3, 60, 1440, {"T1", "T2"}, {"C1", "C2", "C3"}), 3);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LocalNotification& n = pending[static_cast<std::size_t>(i)];
        // Ids count up by position, while the tracking id below is the same for all three, so
        // reports see them as one campaign of reminders.
        EXPECT_EQ(n.Id, 8800000 + i);
        EXPECT_EQ(n.DeliveryTime, At(10 + i, 11, 0));
        EXPECT_EQ(n.TrackingId, "8800001");
        EXPECT_EQ(n.Data(), "ln_8800001");
        EXPECT_EQ(n.SmallIcon, "small");
        EXPECT_EQ(n.LargeIcon, "large");
        EXPECT_EQ(n.Body, "C" + std::to_string(i + 1));
    }
    // Two titles for three reminders: the first comes round again.
    EXPECT_EQ(pending[0].Title, "T1");
    EXPECT_EQ(pending[1].Title, "T2");
    EXPECT_EQ(pending[2].Title, "T1");
    const auto lines = engine::Console::Captured(engine::LogChannel::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Corvane: notification 8800000 at 2026-03-10 11:00: T1"),
              lines.end());

    // A later start plans the same ids again instead of adding to them.
    S::Schedule(At(11, 10, 0), 3, 60, 1440, {"T1"}, {"C1"});
    EXPECT_EQ(Pending().size(), 3u);
    EXPECT_EQ(Pending()[0].DeliveryTime, At(11, 11, 0));
}

TEST_F(Notifications, SlotsOutsideNineToMidnightArePassedOver) {
    // The slots run from 00:30 on the 11th in steps of four hours: 00:30, 04:30 and 08:30 fall
    // before nine, and 12:30 is the first that fits.
    EXPECT_EQ(S::Schedule(At(10, 22, 30), 1, 120, 240, {"First", "Second"}, {""}), 1);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    // The skipped slots use up neither an id nor a title, so the first reminder placed still gets
    // the first of each.
    EXPECT_EQ(pending[0].Id, 8800000);
    EXPECT_EQ(pending[0].DeliveryTime, At(11, 12, 30));
    EXPECT_EQ(pending[0].Title, "First");
    EXPECT_EQ(pending[0].Body, "") << "an empty text is one empty item";
}

// No slot can ever fall in the window: the search gives up after its bound and says so.
TEST_F(Notifications, TheSlotSearchEndsWhenNoSlotCanFallInTheWindow) {
    // From 02:00, a delay of 60 with a daily interval gives 03:00 on each day, and zero for both
    // repeats 02:00 itself. Neither can reach the window, so without a bound the loop would not
    // end.
    struct Case {
        int first, interval;
    } cases[] = {{60, 1440}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        EXPECT_EQ(S::Schedule(At(10, 2, 0), 3, c.first, c.interval, {"T"}, {"C"}), 0);
        EXPECT_TRUE(Pending().empty());
    }
    // The bound counts slots tried, not reminders placed, and giving up is logged as information
    // while the call returns 0.
    EXPECT_TRUE(sink->Has(spdlog::level::info, "Passive reminders: 0 of 3 placed within 144 slots"));
}

TEST_F(Notifications, TheTextsSplitAtCommasTrimmedWithEmptyItemsKept) {
    // Empty items are kept because position matters: titles and bodies are picked by index, so
    // dropping one would shift those after it.
    EXPECT_EQ(S::SplitItems(" a , b,,c "), (std::vector<std::string>{"a", "b", "", "c"}));
    // The list is never empty, which leaves at least one item to pick from when titles are handed
    // out in turn.
    EXPECT_EQ(S::SplitItems(""), std::vector<std::string>{""});
}

TEST_F(Notifications, SchedulesSurviveTheProcessAndAnUnreadableFileIsMovedAside) {
    const std::filesystem::path file = dir / "prefs.sqlite.notifications.json";
    // The path must be set before scheduling, or these reminders would not be written to this
    // file.
    sdk::LocalNotificationCenter::SetStorePath(file);
    S::Schedule(At(10, 10, 0), 2, 60, 60, {"T"}, {"C"});
    // The next process reads them back.
    sdk::LocalNotificationCenter::Reset();
    // Setting the path again after the reset is what loads the saved file.
    sdk::LocalNotificationCenter::SetStorePath(file);
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Pending()[1].Id, 8800001);
    // The first reminder is at 11:00 and the second 60 minutes later, so the list comes back in
    // its old order with times intact.
    EXPECT_EQ(Pending()[1].DeliveryTime, At(10, 12, 0));
    EXPECT_EQ(Pending()[1].TrackingId, "8800001");

    // The first text is not JSON at all. The second parses, but its entry has a string for an id,
    // so the content must be checked as well as the syntax.
    for (const char* broken : {"{not json", R"({"pending": [{"id": "x"}]})"}) {
        SCOPED_TRACE(broken);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store reads it.
        std::ofstream(file, std::ios::trunc) << broken;
        sdk::LocalNotificationCenter::Reset();
        sdk::LocalNotificationCenter::SetStorePath(file);
        EXPECT_TRUE(Pending().empty());
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable"));
        std::ifstream aside(file.string() + ".unreadable");
        // In the second pass a moved file from the first already exists, so it has to be replaced
        // for this comparison to hold.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), broken) << "kept as it was";
    }
}

TEST_F(Notifications, ThePermissionIsStoredAndCheckedOncePerFrame) {
    engine::PlayerPrefsStore store{""};
    StavoPlayerPrefs prefs{store};
    // Written before Init, which is where the service gets its preferences from.
    prefs.SetInt(NotificationService::PermissionKey, 1);
    NotificationService& service = NotificationService::Instance();
    service.Init(&prefs);
    EXPECT_TRUE(service.HasPermissions());
    EXPECT_EQ(service.ChannelId(), "com.tavrine.qor.channel");
    EXPECT_EQ(sdk::LocalNotificationCenter::Channel().Name, "Game Channel");

    // An empty answer stands for a request the player has not answered yet.
    sdk::LocalNotificationCenter::SetPermissionAnswer(std::nullopt);
    std::optional<bool> answer;
    service.CheckPermission([&answer](bool granted) { answer = granted; });
    Frames(5);
    EXPECT_FALSE(answer) << "a pending request keeps the check waiting";

    sdk::LocalNotificationCenter::SetPermissionAnswer(false);
    // The first check may still be waiting and writes to the same variable. Both can only report
    // false by now, so their order does not matter.
    service.CheckPermission([&answer](bool granted) { answer = granted; });
    Frames(2);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    service.HasPermissions(false);
    // The setter writes through to the preferences given to Init, so the refusal is stored as 0.
    EXPECT_EQ(prefs.GetInt(NotificationService::PermissionKey), 0);

    // Starts non-empty to show that a failed lookup clears the output and does not leave an old
    // value behind.
    std::string data = "x";
    EXPECT_FALSE(service.TryGetLastNotificationTrackingId(data)) << "opened from the launcher";
    EXPECT_EQ(data, "");
}

TEST_F(Notifications, APermissionChangeIsReported) {
    hub->SetGdprConsent(true);
    MessagingTrackingExtension::TrackNotificationPermission(*hub, false);
    ASSERT_EQ(proxy->events.size(), 1u);
    EXPECT_EQ(proxy->events[0].name, "notification_permission");
    EXPECT_EQ(proxy->events[0].parameters[0].Name(), "granted");
    // The flag is sent as the text "False" with a capital, not as a number, so the events on the
    // receiving side depend on this spelling.
    EXPECT_EQ(proxy->events[0].parameters[0].StringValue(), "False");
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackNotificationPermission(False)"));
}

// The opened and received notifications: taken on a resume of the ready game (a repeated one ignored) or as
// they arrive, and reported with their texts.
TEST_F(Notifications, OpenedAndReceivedNotificationsBecomeEntitiesAndReports) {
    hub->SetGdprConsent(true);
    Contexts& contexts = Contexts::sharedInstance();
    AppPausedService paused;
    auto systems = std::make_shared<Feature>();
    // A function instead of a pointer, so the tracking systems can ask for the hub when they need
    // it.
    auto tracking = [this]() -> ITracking* { return hub.get(); };
    systems->Add(std::make_shared<NotificationClickedSystem>(contexts, &paused));
    systems->Add(std::make_shared<NotificationReceivedSystem>(contexts));
    // The reporting systems come after the two that take notifications in, so a single Execute
    // carries one from arrival to report.
    systems->Add(std::make_shared<TrackNotificationClickedSystem>(contexts, tracking));
    systems->Add(std::make_shared<TrackNotificationReceivedSystem>(contexts, tracking));
    systems->CommitChanges();
    systems->Initialize();
    auto events = [this](const std::string& name) {
        std::vector<std::string> titles;
        for (const auto& e : proxy->events)
            if (e.name == name) titles.push_back(e.parameters[0].StringValue());
        return titles;
    };
    // The clicked notification is looked for on the change from paused to running, so both
    // assignments are needed before Execute.
    auto resume = [&] {
        paused.IsPaused(true);
        paused.IsPaused(false);
        systems->Execute();
    };

    sdk::LocalNotification opened;
    opened.Id = 5;
    opened.Title = "T";
    opened.Body = "B";
    opened.IntentData = "ln_8800001";
    sdk::LocalNotificationCenter::SetLastIntent(opened);
    resume();
    // Turning the notification away here must not mark it as handled, since the next resume, with
    // the game ready, still has to report it.
    EXPECT_TRUE(events("notification_clicked").empty()) << "not before the game is ready";
    contexts.app->isGameReady(true);
    resume();
    resume();  // the same notification again
    // Two resumes with the same intent give a single report.
    EXPECT_EQ(events("notification_clicked"), std::vector<std::string>{"T"});
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackNotificationClicked(T, B, ln_8800001)"));

    LocalNotification reminder = NotificationService::Instance().CreateNotification("life_ready");
    reminder.Id = 7;
    reminder.Title = "Lives";
    NotificationService::Instance().ScheduleNotification(reminder);
    sdk::LocalNotificationCenter::Deliver(7);
    // Gives the scheduler a turn between the delivery and the systems' pass.
    Frames(1);
    systems->Execute();
    EXPECT_EQ(events("notification_received"), std::vector<std::string>{"Lives"});
    // The systems were built on the shared contexts, so they are torn down before those are reset.
    systems->TearDown();
    Contexts::ResetSharedInstance();
}

}  // namespace
