// The update popup at start-up: the version comparison, which values show the popup and its skip button, and
// the two buttons on real canvases (the store page opens and the popup stays; a skip lets start-up go on).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/loading/LoaderCollection.hpp"
#include "engine/Application.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Text.hpp"
#include "model/types/SplashScreenBlockerReason.hpp"
#include "presenters/PresentersFixture.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/appversion/AppVersion.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "startup/loaders/AllLoaders.hpp"
#include "startup/loaders/ShowForceUpdatePopupLoader.hpp"
#include "ui/forceupdate/ForceUpdatePopupView.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane::presenters_test {
namespace {

// A component may go up to 2147483647, the largest 32-bit signed integer, and one more makes the
// whole text invalid instead of wrapping. Signs, blanks, empty components and suffixes are refused
// too.
TEST(AppVersionTest, ParsesTwoToFourNumbersAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"1.4", true},
        {"1.4.0", true},
        {"1.4.0.12", true},
        {"0.0", true},
        {"2147483647.0", true},
        {"", false},
        {"1", false},
        {"1.4.0.1.2", false},
        {"1..4", false},
        {"1.4.", false},
        {".1.4", false},
        {"1.a", false},
        {" 1.4", false},
        {"1.4 ", false},
        {"-1.4", false},
        {"+1.4", false},
        {"1.4-beta", false},
        {"2147483648.0", false},
        {"1.99999999999999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<AppVersion> version = AppVersion::Parse(c.text);
        EXPECT_EQ(version.has_value(), c.valid);
        if (version) {
            // The text comes back as it was written, so "1.4" is not padded to "1.4.0".
            EXPECT_EQ(version->ToString(), c.text);
        }
    }
}

TEST(AppVersionTest, ComparesComponentsAsNumbersAndAMissingOneLower) {
    // Dereferences the result without a check, so pass it valid versions alone.
    auto v = [](const char* text) { return *AppVersion::Parse(text); };
    EXPECT_TRUE(v("1.4.0") == v("1.4.0"));
    EXPECT_TRUE(v("1.4.0") < v("1.5.0"));
    EXPECT_TRUE(v("1.10") > v("1.9")) << "numbers, not text";
    EXPECT_TRUE(v("2.0") > v("1.99.99.99"));
    EXPECT_TRUE(v("1.4") < v("1.4.0")) << "a missing build is lower than any";
    EXPECT_TRUE(v("1.4.0") < v("1.4.0.0"));
    EXPECT_TRUE(v("01.4") == v("1.4"));
}

// Start writes the three versions and runs the loader step, whose task is kept so that a test can
// see whether start-up is still held up. The helpers then read the outcome from the contexts and
// the opened URLs, not from the loader.
class ForceUpdate : public PresentersTest {
protected:
    void SetUp() override {
        // The base goes first because the contexts and catalogs filled in below belong to it.
        PresentersTest::SetUp();
        BuildAll();
        Frame();
        ForceUpdatePopupView::RegisterPrefab();
        // The address has to be the same in this catalog entry and in the reference stored below,
        // or the popup's prefab would not be found.
        engine::Addressables::LoadCatalogFromJson(
            nlohmann::json::parse(R"({"assets": [{"address": "ForceUpdate/ForceUpdatePopup",
                                                  "name": "ForceUpdatePopup", "kind": "prefab"}]})"),
            ".");
        catalogs->ForceUpdate.ForceUpdatePopupRef = engine::AssetReference("ForceUpdate/ForceUpdatePopup");
        contexts->app->ReplaceLocalization(std::make_shared<Localization>(
            "ForceUpdate.Popup.Title = Update ${GameName}\nForceUpdate.Popup.SkipButton = Later\n"));
        // This name replaces ${GameName} in the title, which the update test expects to read
        // "Update Qor".
        engine::Application::SetProductName("Qor");
        // The identifier ends up in the store address that StorePagesOpened looks for, so the two
        // must change together.
        engine::Application::SetIdentifier("com.tavrine.qor");
        engine::Application::SetVersion("1.4.0");
    }
    void TearDown() override {
        // The loader was built from the contexts, so it goes before the base takes them down.
        loader.reset();
        PresentersTest::TearDown();
    }

    // Runs the step with the given versions in the app configuration.
    void Start(const char* own, const char* latest, const char* minimum) {
        // The installed version comes from the application, while the other two come from the
        // configuration.
        engine::Application::SetVersion(own);
        ScriptableAppConfig::Read(config, {{"LatestAppVersion", latest}, {"MinimumAppVersion", minimum}});
        // The context receives a pointer to the fixture's own member, which stays alive for the
        // whole test.
        contexts->config->ReplaceAppConfig(&config);
        // This destroys the loader of an earlier call. The table test therefore closes its popup
        // and lets the task finish before it starts the next case.
        loader = std::make_unique<ShowForceUpdatePopupLoader>(*contexts);
        task = loader->Load(loaders);
        Settle();
    }

    // Returns null when no live popup exists. An entity already marked as destroyed is passed
    // over, so a closing popup counts as gone.
    GameEntity* Popup() const {
        for (GameEntity* e : contexts->game->GetEntities())
            if (e->isEnabled() && !e->isDestroyed() && ViewOf<ForceUpdatePopupView>(e)) return e;
        return nullptr;
    }
    // Call this only while Popup() finds an entity, since the view is dereferenced unchecked.
    ForceUpdatePopupView& View() const { return *ViewOf<ForceUpdatePopupView>(Popup()); }
    // A missing component, a null set and a set without this reason all read as not blocked.
    bool Blocked() const {
        if (!contexts->app->hasSplashScreenBlockers()) return false;
        const auto& blockers = contexts->app->splashScreenBlockers().Value;
        return blockers && blockers->count(SplashScreenBlockerReason::ForceUpdate) > 0;
    }
    // Counts over the whole list of opened addresses, so the update test compares the number
    // before and after its click.
    static int StorePagesOpened() {
        int count = 0;
        for (const std::string& url : engine::Application::OpenedURLs())
            count += url == "market://details?id=com.tavrine.qor" ? 1 : 0;
        return count;
    }

    ScriptableAppConfig config;
    PerformanceService profiler;
    // Takes the profiler, which has to be declared first because members are built in declaration
    // order.
    LoaderCollection loaders{profiler};
    std::unique_ptr<ShowForceUpdatePopupLoader> loader;
    async::Task<void> task;
};

// A value that is not a version never stops start-up and never hides a valid update; a broken minimum lets
// the player skip.
TEST_F(ForceUpdate, TheVersionsDecideThePopupAndItsSkipButton) {
    // The latest version decides about the popup and the minimum about the skip button. With 1.4.0
    // / 1.3.9 / 1.5.0 nothing shows although the app is below the minimum, since there is nothing
    // newer to get. With 1.4 / 1.4.0 / 1.0 the missing build makes the app older, so the popup
    // shows, and 1.0 lies below it, so it can be skipped.
    struct Case {
        const char *own, *latest, *minimum;
        bool popup, skip;
    } cases[] = {
        {"1.4.0", "1.4.0", "1.3.0", false, false}, {"1.4.0", "1.5.0", "1.3.0", true, true},
        {"1.4.0", "1.5.0", "1.5.0", true, false},  {"1.4", "1.4.0", "1.0", true, true},
        {"1.4.0", "1.3.9", "1.5.0", false, false}, {"1.4.0", "", "1.5.0", false, false},
        {"1.4.0", "1.5.x", "1.5.0", false, false}, {"1.4.0", "1.5.0", "soon", true, true},
        {"dev", "1.5.0", "1.5.0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " / " + c.latest + " / " + c.minimum);
        Start(c.own, c.latest, c.minimum);
        // Without a popup the step is over by the time Start returns; with one it waits for the
        // player.
        EXPECT_EQ(task.IsCompleted(), !c.popup);
        EXPECT_EQ(Popup() != nullptr, c.popup);
        EXPECT_EQ(Blocked(), c.popup) << "the splash screen steps aside while the popup is open";
        if (c.popup) {
            // The button exists in both cases and is merely switched off when skipping is not
            // allowed.
            EXPECT_EQ(View().SkipButton.Get(View().gameObject())->gameObject().activeSelf(), c.skip);
            // Closed as a skip would, so the next case starts from a free splash screen.
            Popup()->asyncCanvasView().Value->TrySetResult(true);
            Popup()->isDestroyed(true);
            Settle();
            EXPECT_TRUE(task.IsCompleted());
        }
    }
}

// The minimum lies above the installed version, so the update is compulsory. Opening the store
// gives the popup no result, and a player who comes back without updating finds it still there.
TEST_F(ForceUpdate, UpdateOpensTheStorePageAndThePopupStays) {
    Start("1.4.0", "1.5.0", "1.5.0");
    ASSERT_NE(Popup(), nullptr);
    UiLabel* title = View().TitleLabel.Get(View().gameObject());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Update Qor");
    const int before = StorePagesOpened();
    View().UpdateButton.Get(View().gameObject())->InvokeButtonClick();
    Settle();
    EXPECT_EQ(StorePagesOpened() - before, 1);
    EXPECT_NE(Popup(), nullptr);
    EXPECT_FALSE(task.IsCompleted()) << "start-up stays behind the popup";
    EXPECT_TRUE(Blocked());
}

// With a minimum of 1.3.0 the installed 1.4.0 is old but still accepted, so the skip button is
// available.
TEST_F(ForceUpdate, SkipClosesThePopupAndLetsStartUpGoOn) {
    Start("1.4.0", "1.5.0", "1.3.0");
    ASSERT_NE(Popup(), nullptr);
    View().SkipButton.Get(View().gameObject())->InvokeButtonClick();
    Settle();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(StorePagesOpened(), 0);
}

}  // namespace
}  // namespace corvane::presenters_test
