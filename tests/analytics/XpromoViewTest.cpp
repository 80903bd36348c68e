/*
 * Drives the XpromoView tile from being enabled to being tapped: which entries it keeps, how clips
 * follow each other, when it slides in, when it hides and which page it opens. The fixture sets up
 * a config with three entries, seeded random services and the tracking hub. Build then makes an
 * inactive object, so a test can set session and ad state before enabling it. After that, tests
 * advance time through FrameHost and read the root, player and group pointers, which another Build
 * call overwrites.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.hpp"
#include "app/CorvaneService.hpp"
#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/VideoPlayer.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/random/RandomService.hpp"
#include "services/standins/AdService.hpp"
#include "ui/xpromo/XpromoView.hpp"

using namespace corvane;

namespace {

// A tile over three configured games, one of them this game.
class XpromoTile : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        engine::Application::SetIdentifier("com.example.qor");
        // The third value is compared with the application identifier set above. Qor matches it
        // and is dropped, which leaves two entries.
        config.xpromo = {
            {"Tidewright", "", "com.example.tidewright", "xtide01", "", "ClipTide"},
            {"Qor", "", "com.example.qor", "xqor01", "", "ClipQor"},
            {"Lanternfold", "", "com.example.lanternfold", "xlant02", "", "ClipLantern"},
        };
        Contexts::sharedInstance().config->ReplaceServiceConfig(&config);
        // A fixed seed makes the random draws repeat from run to run.
        RandomService::CreateRandomServices(7);
        CorvaneService::Instance().SetTracking(hub.get());
    }

    // The tile as the menu builds it; the object starts inactive so the test decides when it is enabled.
    XpromoView& Build() {
        root = engine::GameObject::CreateWith<engine::RectTransform>("XpromoView");
        root->SetActive(false);
        // The tile rests here; the slide has to end at this position again.
        static_cast<engine::RectTransform&>(root->transform()).SetAnchoredPosition({330.0f, 560.0f});
        player = &root->AddComponent<engine::VideoPlayer>();
        player->clip.Duration = 2.0f;
        group = &root->AddComponent<engine::CanvasGroup>();
        auto& view = root->AddComponent<XpromoView>();
        view.VideoPlayer.Set(player);
        view.CanvasGroup.Set(group);
        view.ShowDelay = 0.5f;
        return view;
    }

    engine::Vector2 Position() const {
        return static_cast<engine::RectTransform&>(root->transform()).anchoredPosition();
    }

    engine::GameObject* root = nullptr;
    engine::VideoPlayer* player = nullptr;
    engine::CanvasGroup* group = nullptr;
};

}  // namespace

TEST_F(XpromoTile, ItNeverPromotesThisGameAndLoopsTheOthersClips) {
    XpromoView& view = Build();
    CorvaneService::Instance().IsFirstSession(false);
    root->SetActive(true);
    ASSERT_EQ(view.Entries().size(), 2u);
    for (const auto& entry : view.Entries()) EXPECT_NE(entry.GooglePlayAppId, "com.example.qor");
    // Either index may come first, so the test works relative to it. With two entries, (first + 1)
    // % 2 turns 1 back into 0.
    const int first = view.CurrentEntry();
    EXPECT_EQ(player->clip.Name, view.Entries()[static_cast<std::size_t>(first)].VideoClip);
    EXPECT_TRUE(player->isPlaying());
    // The step is a little longer than the 2 second clip, so the clip ends within it.
    engine::FrameHost::Instance().Step(2.1);
    EXPECT_EQ(view.CurrentEntry(), (first + 1) % 2);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(XpromoTile, FirstSessionInvisibleAndAwayLaterSlidesIn) {
    XpromoView& view = Build();
    CorvaneService::Instance().IsFirstSession(true);
    root->SetActive(true);
    // This is 6 seconds, far more than the 0.5 second delay, so a tile that was merely late would
    // have appeared.
    for (int i = 0; i < 120; ++i) engine::FrameHost::Instance().Step(0.05);
    EXPECT_EQ(group->alpha(), 0.0f);
    // The waiting position differs from the resting one by 600 and -400: 330 + 600 = 930 and 560 -
    // 400 = 160.
    EXPECT_EQ(Position(), engine::Vector2(930.0f, 160.0f));

    root->SetActive(false);
    // The flag changes while the tile is inactive, and enabling it again must pick up the new
    // value.
    CorvaneService::Instance().IsFirstSession(false);
    root->SetActive(true);
    // This step uses up ShowDelay with the tile still invisible. The next 40 steps add 2 seconds
    // for the slide and the fade.
    engine::FrameHost::Instance().Step(0.5);
    EXPECT_EQ(group->alpha(), 0.0f);
    for (int i = 0; i < 40; ++i) engine::FrameHost::Instance().Step(0.05);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_NEAR(Position().x, 330.0f, 0.01f);
    EXPECT_NEAR(Position().y, 560.0f, 0.01f);
    (void)view;
}

TEST_F(XpromoTile, HiddenWhenAdsAreOffOrNothingIsLeft) {
    AdService::Instance().SetAdsDisabled(true);
    Build();
    root->SetActive(true);
    EXPECT_FALSE(root->activeSelf());

    AdService::Instance().SetAdsDisabled(false);
    // With this game as the single entry, nothing remains after filtering, and the tile switches
    // itself off as it does without ads.
    config.xpromo = {{"Qor", "", "com.example.qor", "xqor01", "", "ClipQor"}};
    Build();
    root->SetActive(true);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(XpromoTile, ATapWithoutConsentOpensTheStorePageAtOnce) {
    hub = std::make_unique<Tracking>(&config, proxy);
    hub->SetGdprConsent(false);
    // SetUp registered the previous hub's pointer, and assigning hub released that object, so the
    // new one must be registered before the view uses it.
    CorvaneService::Instance().SetTracking(hub.get());
    XpromoView& view = Build();
    root->SetActive(true);
    engine::PointerEventData tap;
    view.OnPointerDown(tap);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 0.95f);
    view.OnPointerUp(tap);
    // No frame is stepped between the tap and the checks, so the page must open during these
    // calls.
    view.OnPointerClick(tap);
    const auto& opened = engine::Application::OpenedURLs();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(),
              "market://details?id=" + view.Entries()[static_cast<std::size_t>(view.CurrentEntry())].GooglePlayAppId);
    EXPECT_TRUE(proxy->events.empty());
}
