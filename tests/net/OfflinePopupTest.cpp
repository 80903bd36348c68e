// The offline popup on real canvases: going offline opens one popup over the app canvas and pauses the game;
// coming back online closes it, and the pause stays until the player goes on. Retry shows the busy indicator
// for a second of real time.

#include <gtest/gtest.h>

#include <memory>

#include "engine/addressables/Addressables.hpp"
#include "engine/Time.hpp"
#include "presenters/PresentersFixture.hpp"
#include "reachability/ReachabilityPopupView.hpp"
#include "reachability/ReachabilityService.hpp"

namespace corvane::presenters_test {
namespace {

class OfflinePopup : public PresentersTest {
protected:
    void SetUp() override {
        PresentersTest::SetUp();
        BuildAll();
        Frame();
        // The popup's entry as the shipped catalog has it.
        engine::Addressables::LoadCatalogFromJson(
            nlohmann::json::parse(R"({"assets": [{"address": "Reachability/ReachabilityPopup",
                                                  "name": "ReachabilityPopup", "kind": "prefab"}]})"),
            ".");
        catalogs->Reachability.ReachabilityPopupRef = engine::AssetReference("Reachability/ReachabilityPopup");
    }

    std::vector<GameEntity*> OpenPopups() const {
        std::vector<GameEntity*> open;
        for (GameEntity* e : contexts->game->GetEntities())
            if (e->isEnabled() && !e->isDestroyed() && e->isModal() && ViewOf<ReachabilityPopupView>(e))
                open.push_back(e);
        return open;
    }
};

TEST_F(OfflinePopup, OnePopupWithItsMessageOverTheAppCanvasWhileOffline) {
    ReachabilityService service(*contexts);
    service.SetOffline();
    service.SetOffline();  // a second probe failing while offline opens nothing more
    Settle();

    const auto open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], service.Popup());
    auto* view = ViewOf<ReachabilityPopupView>(open[0]);
    UiButton* retry = view->RetryButton.Get(view->gameObject());
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->gameObject().activeInHierarchy());
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
    EXPECT_TRUE(view->transform().IsChildOf(AppCanvas()->gameObject().transform()));
    EXPECT_TRUE(contexts->gameState->isPause());
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? std::string() : Errors().front());

    engine::ObjectRef<engine::GameObject> object(&view->gameObject());
    service.SetOnline();
    Settle();
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(service.Popup(), nullptr);
    EXPECT_FALSE(object) << "the closed popup is gone with its view";
    EXPECT_TRUE(contexts->gameState->isPause());

    // Offline again: a fresh popup.
    service.SetOffline();
    Settle();
    EXPECT_EQ(OpenPopups().size(), 1u);
}

TEST_F(OfflinePopup, RetryShowsTheBusyIndicatorForOneSecondOfRealTime) {
    ReachabilityService service(*contexts);
    service.SetOffline();
    Settle();
    auto* view = ViewOf<ReachabilityPopupView>(service.Popup());
    ASSERT_NE(view, nullptr);
    // The game is paused: the indicator's second runs on the unscaled clock.
    engine::Time::SetTimeScale(0.0f);
    view->RetryButton.Get(view->gameObject())->InvokeButtonClick();
    EXPECT_TRUE(contexts->app->isAsyncLoading());
    Frame(30);
    EXPECT_TRUE(contexts->app->isAsyncLoading());
    Frame(40);
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    EXPECT_NE(service.Popup(), nullptr) << "a retry sends no probe and keeps the popup";

    // Closed while a retry runs: the indicator goes with it.
    view->RetryButton.Get(view->gameObject())->InvokeButtonClick();
    EXPECT_TRUE(contexts->app->isAsyncLoading());
    service.SetOnline();
    Settle();
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace corvane::presenters_test
