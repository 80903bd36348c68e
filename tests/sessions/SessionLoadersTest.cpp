// The session service as start-up makes it: each of the nine services the loader hands over is the one the
// service then works with.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "services/backend/LocalBackend.hpp"
#include "services/messaging/FirebaseMessagingService.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "services/time/ITimeProvider.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "sessions/SessionsService.hpp"
#include "startup/loaders/AllLoaders.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane {
namespace {

class HandClock final : public ITimeProvider {
public:
    engine::DateTime Now() const override { return utc; }
    engine::DateTime UtcNow() const override { return utc; }
    float DeltaTime() const override { return delta; }
    float TimeScale() const override { return 1.0f; }
    void SetTimeScale(float) override {}

    engine::DateTime utc{engine::DateTime::UnixEpochTicks + 1'700'000'000LL * 10'000'000LL};
    float delta = 0.0f;
};

class SessionLoaders : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        dir = testsupport::FreshTestDirectory("sessionloaders");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        hub->SetGdprConsent(true);
    }
    void TearDown() override {
        collection.reset();
        backend.reset();
        userData.reset();
        engine::PlayerPrefsStore::ResetInstance();
        TrackingFixture::TearDown();
    }

    std::filesystem::path dir;
    std::shared_ptr<HandClock> clock = std::make_shared<HandClock>();
    Contexts contexts;
    PerformanceService profiler{[] { return std::int64_t{0}; }};
    std::unique_ptr<LoaderCollection> collection = std::make_unique<LoaderCollection>(profiler);
    std::unique_ptr<LocalBackend> backend = std::make_unique<LocalBackend>();
    std::unique_ptr<LocalUserData> userData;
};

TEST_F(SessionLoaders, TheSessionServiceWorksWithTheServicesOfTheEarlierLoaders) {
    LoaderCollection& loaders = *collection;
    auto& created = loaders.Emplace<CreateAppSystemsLoader>(contexts);
    auto prefs = std::make_shared<StavoPlayerPrefs>();
    created.PlayerPrefs = prefs;
    created.AppPausedService = std::make_shared<AppPausedService>();
    TimeService time(clock);
    created.TimeService = &time;
    created.CorvaneService = &CorvaneService::Instance();
    CorvaneService::Instance().IsFirstSession(true);
    userData = std::make_unique<LocalUserData>(*prefs);
    userData->SetInt(SessionsService::TotalSessionsKey, 6, false);
    loaders.Emplace<LocalBackendUserDataLoader>(*backend, contexts).UserData = userData.get();
    loaders.Emplace<InitTrackingLoader>().Tracking = hub.get();
    auto& notifications = loaders.Emplace<InitNotificationsLoader>();
    auto& messaging = loaders.Emplace<InitFirebaseMessagingLoader>();
    auto& sessions = loaders.Emplace<InitSessionServiceLoader>();

    notifications.Load(loaders).Result();
    messaging.Load(loaders).Result();
    // A push message opened the app: the start's login reads the loader's messaging service.
    messaging.Service->SetMessage({"m"});
    sessions.Load(loaders).Result();
    SessionsService& service = *sessions.Service;

    EXPECT_EQ(CorvaneService::Instance().GetSessionsService(), &service);
    // The counters come from the user data, the start time from the clock into the preferences store.
    EXPECT_EQ(service.TotalSessions(), 7);
    EXPECT_EQ(prefs->GetString(SessionsService::LastSessionKey), std::to_string(clock->utc.Ticks()));
    ASSERT_FALSE(proxy->events.empty());
    EXPECT_EQ(proxy->events.back().name, "login");
    EXPECT_EQ(proxy->events.back().parameters[0].StringValue(), "push_notification");

    // The framework's frame step counts play time through the clock, in the first session as well.
    clock->delta = 0.75f;
    CorvaneService::Instance().Update();
    EXPECT_FLOAT_EQ(service.TotalSessionLength(), 0.75f);
    EXPECT_FLOAT_EQ(service.TotalSessionLengthFirstSession(), 0.75f);

    // Pause and resume of the loader's pause service end and start sessions; a resume ends the first session.
    clock->utc = clock->utc + engine::TimeSpan::FromSeconds(12);
    created.AppPausedService->IsPaused(true);
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackSessionEnd - duration: 12"));
    created.AppPausedService->IsPaused(false);
    EXPECT_EQ(service.TotalSessions(), 8);
    EXPECT_FALSE(CorvaneService::Instance().IsFirstSession());
    // The resume's login reads the loader's notification service.
    NotificationService::Instance().SetLastNotificationTrackingId("ln_3");
    engine::FrameHost::Instance().Step(0.2);
    EXPECT_EQ(proxy->events.back().name, "login");
    EXPECT_EQ(proxy->events.back().parameters[0].StringValue(), "local_notification");
    EXPECT_EQ(notifications.Service, &NotificationService::Instance());

    // Shutting the framework down lets the service go.
    CorvaneService::Instance().Deinit();
    created.AppPausedService->IsPaused(true);
    EXPECT_EQ(service.TotalSessions(), 8);
}

}  // namespace
}  // namespace corvane
