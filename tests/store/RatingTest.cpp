// Rating requests and the store page: the organic review flow with its fallback, the player's own request,
// the kept rated flag, and the store plug-in's call.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/appsystems/AppRatingUserDataSystem.hpp"
#include "app/appsystems/InitAppStoreSystem.hpp"
#include "app/systems/Feature.hpp"
#include "async/Scheduler.hpp"
#include "engine/Application.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "sdk/review/ReviewManager.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/rating/AppRating.hpp"
#include "services/rating/AppStoreService.hpp"
#include "tracking/TrackingFixture.hpp"

using namespace corvane;

namespace {

// Holds the same identifier that SetUp gives the application; if one changes, the page counts drop
// to zero.
const std::string kStorePage = "market://details?id=com.tavrine.qor";

class RatingTest : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        contexts = &Contexts::sharedInstance();
        engine::Application::SetIdentifier("com.tavrine.qor");
        hub->SetGdprConsent(true);
        // Hands over a function and not a pointer, so the hub is looked up when a rating is
        // tracked.
        AppRating::SetTracking([this]() -> ITracking* { return hub.get(); });
    }
    void TearDown() override {
        // The rated flag and the busy overlay live in the shared contexts, so dropping them gives
        // the next test a fresh start.
        Contexts::ResetSharedInstance();
        TrackingFixture::TearDown();
    }
    // The review library answers on a later frame.
    static void Frames(int count = 3) {
        // RateOrganically returns while the flow is still running, so a test must pump the
        // scheduler before it checks the outcome.
        for (int i = 0; i < count; ++i) async::Scheduler::Main().Pump();
    }
    // The triggers of the "rate" events sent.
    std::vector<std::string> RateTriggers() const {
        // A "rate" event without a trigger adds nothing, so it shows up as a list that is too
        // short. A trigger that is not a string makes std::get throw and fails the test.
        std::vector<std::string> triggers;
        for (const auto& event : proxy->events)
            if (event.name == "rate")
                for (const sdk::Parameter& p : event.parameters)
                    if (p.Name() == "trigger") triggers.push_back(std::get<std::string>(p.GetValue()));
        return triggers;
    }
    static int StorePagesOpened() {
        int count = 0;
        for (const std::string& url : engine::Application::OpenedURLs()) count += url == kStorePage ? 1 : 0;
        return count;
    }

    Contexts* contexts = nullptr;
};

// However the review flow goes, the overlay clears, the flag is set and the level goes on; the store page
// opens when the flow was not shown and the caller asked for the fallback. A library that throws instead of
// answering counts as a flow not shown.
TEST_F(RatingTest, TheOrganicFlowFallsBackToTheStorePageWhenTheReviewIsNotShown) {
    // The page opens in rows one, two and four, where the review was not shown and the fallback
    // was asked for. Row three was shown, and in the last row the caller declined the fallback.
    struct Case {
        const char* name;
        int request, launch;
        bool throws, fallback;
        int storePages;
    } cases[] = {
        {"no store to review in (the desktop)", sdk::ReviewManager::NoStore, 0, false, true, 1},
        {"the launch fails", sdk::ReviewManager::NoError, sdk::ReviewManager::LaunchFailed, false, true, 1},
        {"the review is shown", sdk::ReviewManager::NoError, sdk::ReviewManager::NoError, false, true, 0},
        {"the library throws", sdk::ReviewManager::NoError, 0, true, true, 1},
        {"not shown, no fallback asked", sdk::ReviewManager::NoStore, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of opened addresses keeps growing through the loop, so each case counts its own
        // share as a difference.
        const int before = StorePagesOpened();
        // Clears the previous case's setup first, otherwise its answers or its throwing mode could
        // leak into this one.
        sdk::ReviewManager::Reset();
        sdk::ReviewManager::SetRequestResult(c.request);
        sdk::ReviewManager::SetLaunchResult(c.launch);
        sdk::ReviewManager::SetThrows(c.throws);
        // The case before left the flag set, which would make the check below pass without the
        // flow doing anything.
        contexts->app->isAppRated(false);
        int completed = 0;
        AppRating::RateOrganically("level_complete", c.fallback, [&] { ++completed; });
        Frames();
        // The callback must come exactly once on every path, including the one where the library
        // throws, because the level waits for it.
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(contexts->app->isAppRated());
        EXPECT_FALSE(contexts->app->isAsyncLoading()) << "the busy overlay is cleared";
        EXPECT_EQ(StorePagesOpened() - before, c.storePages);
    }
    // One event per case, whatever became of the review: the request is tracked and not its
    // success.
    EXPECT_EQ(RateTriggers(), std::vector<std::string>(5, "level_complete"));
}

TEST_F(RatingTest, WhileTheReviewFlowRunsTheBusyOverlayShowsAndCanBeCancelled) {
    sdk::ReviewManager::SetRequestResult(sdk::ReviewManager::NoError);
    // A null callback is accepted, for callers with nothing to continue.
    AppRating::RateOrganically("level_complete", true, nullptr);
    // Checked before the first pump: the overlay has to be up as soon as the call returns, or the
    // player could act while the flow is starting.
    ASSERT_TRUE(contexts->app->isAsyncLoading());
    EXPECT_TRUE(contexts->app->asyncLoadingEntity()->isCancelable());
    Frames();
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    EXPECT_EQ(sdk::ReviewManager::requests(), 1);
    EXPECT_EQ(sdk::ReviewManager::launches(), 1);
}

TEST_F(RatingTest, ThePlayersRequestIsReportedAndOpensTheStorePageWithoutTouchingTheRatedFlag) {
    const int before = StorePagesOpened();
    AppRating::RateUserInitiated("settings_menu");
    AppRating::RateUserInitiated("main_menu");
    EXPECT_EQ(RateTriggers(), (std::vector<std::string>{"settings_menu", "main_menu"}));
    EXPECT_EQ(StorePagesOpened() - before, 2);
    EXPECT_FALSE(contexts->app->isAppRated());
    EXPECT_EQ(sdk::ReviewManager::requests(), 0) << "no review flow for the player's own request";
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackRate: settings_menu"));
    // The update popup's button opens the same page.
    AppRating::UpdateApp();
    // Third page in this test: two came from the rating requests and one from UpdateApp.
    EXPECT_EQ(StorePagesOpened() - before, 3);
}

// Only 1 reads as rated; the stored value is rewritten only when the flag changes.
TEST_F(RatingTest, TheRatedFlagIsKeptInThePreferences) {
    engine::PlayerPrefsStore store{""};
    StavoPlayerPrefs prefs{store};
    struct Case {
        int stored;
        bool rated;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the system is initialised, because that is when the flag is read.
        prefs.SetInt(AppRatingUserDataSystem::Key, c.stored);
        auto root = std::make_shared<Feature>();
        root->Add(std::make_shared<AppRatingUserDataSystem>(*contexts, prefs));
        root->CommitChanges();
        root->Initialize();
        root->Execute();
        EXPECT_EQ(contexts->app->isAppRated(), c.rated);
        // A stored 2 reads as not rated but stays 2, which shows that loading the flag does not
        // count as a change to be written.
        EXPECT_EQ(prefs.GetInt(AppRatingUserDataSystem::Key, -1), c.stored) << "not rewritten at start";
        contexts->app->isAppRated(!c.rated);
        root->Execute();
        // Writing normalises the value: a stored 2 gives false, the flip makes it true, and the
        // next Execute stores 1.
        EXPECT_EQ(prefs.GetInt(AppRatingUserDataSystem::Key, -1), c.rated ? 0 : 1);
        root->TearDown();
        // The flag belongs to the shared contexts and outlives this case's systems. It is cleared
        // after the TearDown, when no system is left to write the change back.
        contexts->app->isAppRated(false);
    }
}

TEST_F(RatingTest, TheStoreServiceCallsThePlugInWithTheAppId) {
    // Empties the record of plug-in calls, so the count of one below belongs to this test.
    sdk::RuntimeBridge::Reset();
    // The system is a temporary and is gone after this line, so the service has to stay reachable
    // through Instance() without it.
    InitAppStoreSystem(*contexts).Initialize();
    ASSERT_NE(AppStoreService::Instance(), nullptr);
    AppStoreService::Instance()->OpenPlayStore("com.tavrine.qor");
    const auto calls = sdk::RuntimeBridge::CallsOf("com.tavrine.stavoplugins.PlayStore", "openPlayStore");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]), "com.tavrine.qor");
}

}  // namespace
