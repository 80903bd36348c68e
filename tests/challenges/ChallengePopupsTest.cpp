// The challenge end popups: the fail popup's rewarded continue (three more moves once the video was watched) and
// its give-up, which leads back to the normal level under the challenges screen whatever the interstitial does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChallengeScreenWorld.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "puzzle/challenges/ChallengePopups.hpp"
#include "puzzle/challenges/ChallengePrefabs.hpp"
#include "puzzleui/ScriptedAds.hpp"
#include "services/assets/Assets.hpp"

namespace corvane::challenge_test {
namespace {

// Adds to the shared screen world the prefabs and catalog references the popups are made from. A
// test calls StartScreens, then LostRun, then FailPopup, so the popup opens over a run that is
// already lost.
class ChallengePopups : public ChallengeScreenWorld {
protected:
    void SetUp() override {
        ChallengeScreenWorld::SetUp();
        ChallengePrefabs::Register();
        // These have to be in the catalogs before a test body runs: FailPopup instantiates through
        // ChallengeFailPopupRef, and the give-up test counts the requests for
        // QorChallengesScreenRef.
        catalogs->Read(
            nlohmann::json{{"Challenge",
                            {{"ChallengeFadeScreenRef", "Challenge/ChallengeFadeScreen"},
                             {"ChallengeFailPopupRef", "Challenge/ChallengeFailPopup"}}},
                           {"QorChallenge", {{"QorChallengesScreenRef", "QorChallenge/QorChallengesScreen"}}}});
    }

    // A run of challenge `number`, started from normal level 12 of 50, that has just been lost with its moves
    // spent.
    static void LostRun(int number) {
        // The normal progress goes in first; its level 12 is what giving up must lead back to. The
        // frame after the switch to the challenge lets the systems take up the run before its
        // moves are overwritten with 0 and the failure is raised.
        Game().ReplaceLevelCount(50);
        Game().ReplaceHighestLevel(12);
        Game().ReplaceCompletedLevels(12);
        Game().ReplaceLevelType("Challenge");
        Game().ReplaceCurrentLevel(number);
        Frames(1);
        Game().ReplaceChallengeRemainingMoves(0);
        Game().isLevelFailed(true);
        Frames(1);
    }
    static int MovesLeft() { return Game().challengeRemainingMoves().Value; }

    ChallengeFailPopup& FailPopup() {
        engine::GameObject* made = Assets::InstantiateAssetReference<engine::GameObject>(
            catalogs->Challenge.ChallengeFailPopupRef, handle, &canvasObject->transform());
        auto& popup = *made->GetComponent<ChallengeFailPopup>();
        // The listeners are attached by hand, so that the click invoked in the give-up test
        // reaches the popup.
        popup.AddListeners();
        return popup;
    }

    engine::AsyncOperationHandle<engine::GameObject*> handle;
};

TEST_F(ChallengePopups, AWatchedVideoContinuesTheLostRunWithThreeMoreMovesAndAClosedOneKeepsItLost) {
    playhud_test::ScriptedAds ads(false);
    StartScreens(3);
    LostRun(1);
    ChallengeFailPopup& popup = FailPopup();

    popup.Retry();
    Frames(1);
    ASSERT_TRUE(ads.Showing());
    popup.Retry();  // a second press while the video plays asks for nothing more
    // The video was closed early: the run stays lost without moves, yet the popup stays usable, as
    // the next Retry shows a new video.
    ads.Finish(false);
    Frames(1);
    EXPECT_TRUE(Game().isLevelFailed());
    EXPECT_EQ(MovesLeft(), 0);

    popup.Retry();
    Frames(1);
    ASSERT_TRUE(ads.Showing());
    ads.Finish(true);
    Frames(1);
    EXPECT_FALSE(Game().isLevelFailed());
    EXPECT_EQ(MovesLeft(), ChallengeFailPopup::ContinueMoves);
    // Three presses but two entries: the press made while the first video was showing left none.
    EXPECT_EQ(ads.provider.shown,
              (std::vector<std::string>{"rewarded challenge_fail_retry", "rewarded challenge_fail_retry"}));
}

TEST_F(ChallengePopups, GivingUpLeadsBackToTheLevelUnderTheChallengesScreenWhateverTheInterstitialDoes) {
    struct Case {
        const char* name;
        bool ready;
        bool throws;
    };
    const Case cases[] = {{"no interstitial ready", false, false}, {"the interstitial fails", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp once before the body and TearDown once after it, so tearing down first
        // and then setting up keeps the calls paired and gives each case a fresh world.
        TearDown();
        SetUp();
        playhud_test::ScriptedAds ads(false);
        ads.provider.interstitialReady = c.ready;
        ads.provider.throwOnShow = c.throws;
        StartScreens(3);
        LostRun(1);
        ChallengeFailPopup& popup = FailPopup();
        popup.ContinueButton.Get(popup.gameObject())->InvokeButtonClick();
        // Waits up to 120 frames and stops at the first request for the challenges screen. If none
        // comes, the count is still 0 and the check below fails.
        for (int frame = 0; frame < 120 && Requests(catalogs->QorChallenge.QorChallengesScreenRef) == 0; ++frame)
            Frames(1);
        EXPECT_EQ(Requests(catalogs->QorChallenge.QorChallengesScreenRef), 1);
        ASSERT_TRUE(Game().hasStartLevel()) << "the normal level again";
        EXPECT_EQ(Game().startLevel().Value, 12);
        EXPECT_EQ(MovesLeft(), 0) << "no moves given";
    }
}

}  // namespace
}  // namespace corvane::challenge_test
