#include "playhud/HudFixture.hpp"

#include <algorithm>

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/app/AppContext.hpp"
#include "puzzle/hud/AdButton.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "puzzleui/ScriptedAds.hpp"
#include "services/standins/AdService.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane::playhud_test {
namespace {

// A small asset: a button with its ad marker, and the ad button beside it.
class AdButtonTest : public HudFixture {
protected:
    Qor::AdButton& Make(Qor::AdButton::AdType type, bool withMarker = true) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("WatchButton");
        object->AddComponent<engine::Image>();
        object->AddComponent<UiElement>();
        auto& button = object->AddComponent<UiButton>();
        if (withMarker) {
            engine::GameObject* marker = engine::GameObject::CreateWith<engine::RectTransform>("AdMarker");
            marker->transform().SetParent(&object->transform(), false);
            marker->AddComponent<engine::Image>();
        }
        object->SetActive(false);
        auto& ad = object->AddComponent<Qor::AdButton>();
        ad._adType = type;
        ad._adTrigger = "test_reward";
        ad._button = &button;
        if (withMarker) ad._adIcon = object->transform().Find("AdMarker")->gameObject().GetComponent<engine::Image>();
        object->SetActive(true);
        wrapped = &button;
        return ad;
    }
    void Press() { wrapped->InvokeButtonClick(); }
    static bool HasLine(const std::string& line) {
        const auto lines = engine::Console::Captured(engine::LogChannel::Log);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool MarkerShown() const { return wrapped->transform().Find("AdMarker")->gameObject().activeSelf(); }

    UiButton* wrapped = nullptr;
};

TEST_F(AdButtonTest, InteractableFollowsTheRewardedVideoInRewardedModeOnly) {
    Qor::AdButton& rewarded = Make(Qor::AdButton::AdType::Rewarded);
    contexts->app->isRewardedVideoAvailable(true);
    Frame();
    EXPECT_TRUE(rewarded.IsInteractable());
    contexts->app->isRewardedVideoAvailable(false);
    Frame();
    EXPECT_FALSE(rewarded.IsInteractable());
    contexts->app->isRewardedVideoAvailable(true);
    Frame();
    EXPECT_TRUE(rewarded.IsInteractable());

    Qor::AdButton& interstitial = Make(Qor::AdButton::AdType::Interstitial);
    interstitial.IsInteractable(false);
    contexts->app->isRewardedVideoAvailable(false);
    Frame();
    EXPECT_TRUE(interstitial.IsInteractable());
    EXPECT_TRUE(interstitial.IsEnabled());
}

TEST_F(AdButtonTest, ARewardRunsTheListenersOnlyWhenEarnedAndOncePerPress) {
    ScriptedAds ads;
    Qor::AdButton& ad = Make(Qor::AdButton::AdType::Rewarded);
    int runs = 0;
    ad.AddClickListener([&runs] { ++runs; });
    // Closed early: no listener runs and the button may be pressed again.
    Press();
    Frame();
    ASSERT_TRUE(ads.Showing());
    EXPECT_TRUE(contexts->app->isAsyncLoading());  // the curtain of the ad service's rewarded flow
    ads.Finish(false);
    Frame();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(ad.pending());
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    // Watched to the end, with a second press while the video runs: one reward.
    Press();
    Frame();
    Press();
    EXPECT_TRUE(ad.pending());
    ads.Finish(true);
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ads.provider.shown, (std::vector<std::string>{"rewarded test_reward", "rewarded test_reward"}));
    EXPECT_EQ(AdService::Instance().TotalRewardedVideos(), 1);
    EXPECT_EQ(LevelAds::Requests(), (std::vector<std::string>{"test_reward", "test_reward"}));
}

TEST_F(AdButtonTest, ARewardedVideoThatCannotPlayOrEndsAfterTheButtonIsGoneRunsNothing) {
    ScriptedAds ads;
    Qor::AdButton& ad = Make(Qor::AdButton::AdType::Rewarded);
    int runs = 0;
    ad.AddClickListener([&runs] { ++runs; });
    // None loaded: the ad service reports a failure, which leaves the button as it was.
    ads.provider.rewardedReady = false;
    Press();
    Frame();
    EXPECT_FALSE(ads.Showing());
    EXPECT_FALSE(ad.pending());
    EXPECT_EQ(runs, 0);
    ads.provider.rewardedReady = true;
    Press();
    Frame();
    ASSERT_TRUE(ads.Showing());
    // The screen goes while its video plays: the reward that arrives afterwards grants nothing.
    engine::Object::Destroy(&ad.gameObject());
    Frame();
    ads.Finish(true);
    Frame();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    EXPECT_TRUE(HasLine("Corvane: ad rewarded /test_reward: failed"));
    EXPECT_TRUE(HasLine("Corvane: ad rewarded /test_reward: reward"));
}

TEST_F(AdButtonTest, AnInterstitialWithAdsDisabledRunsTheListenersAtOnceAndHidesTheMarker) {
    Qor::AdButton& ad = Make(Qor::AdButton::AdType::Interstitial);
    int runs = 0;
    const events::Connection handle = ad.AddClickListener([&runs] { ++runs; });
    EXPECT_TRUE(MarkerShown());
    AdService::Instance().SetAdsDisabled(true);
    EXPECT_FALSE(MarkerShown());
    Press();
    EXPECT_EQ(runs, 1);
    AdService::Instance().SetAdsDisabled(false);
    EXPECT_TRUE(MarkerShown());
    // With ads: the listeners run once the ad service's request has ended (at once when none can show).
    Press();
    Frame(2);
    EXPECT_EQ(runs, 2);
    // A removed listener, and all of them: the press still asks for the interstitial but runs nothing.
    ad.RemoveClickListener(handle);
    Press();
    Frame(2);
    EXPECT_EQ(runs, 2);
    ad.AddClickListener([&runs] { runs += 10; });
    ad.RemoveAllClickListeners();
    Press();
    Frame(2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(LevelAds::Requests().size(), 4u);
}

TEST_F(AdButtonTest, AnyOtherModeIsAPlainButtonAndAButtonWithoutMarkerIgnoresTheAdsState) {
    Qor::AdButton& ad = Make(static_cast<Qor::AdButton::AdType>(7), false);
    int runs = 0;
    ad.AddClickListener([&runs] { ++runs; });
    AdService::Instance().SetAdsDisabled(true);
    Press();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(LevelAds::Requests().empty());
    AdService::Instance().SetAdsDisabled(false);
}

}  // namespace
}  // namespace corvane::playhud_test
