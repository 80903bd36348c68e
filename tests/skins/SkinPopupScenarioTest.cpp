/*
 * Plays one whole level with the automatic player and checks what the skin popup does with a full
 * bar, once with a video that runs to its end and once with one that fails. The starting state is
 * written to the preferences store before StartGame, the player's presses are recorded through a
 * callback, and the outcome is then read both from the entities and from the store. The expected
 * button order is compared exactly, so a repeated or extra press in the popup fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdsRuntime.hpp"
#include "ads/DebugAdProvider.hpp"
#include "async/Task.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "playthrough/GameFixture.hpp"
#include "services/ads/AdCallParameters.hpp"

namespace corvane::playthrough {
namespace {

// The whole game over the shipped data at the level end that opens the skin popup: four won levels (the fifth
// is MinLevelForProgressSkin) and a bar at 95, so that one more won level fills it for the first progress
// skin by unlock order.
class SkinPopupScenario : public GameFixture {
protected:
    void SetUp() override {
        // The base set-up runs first and the values are written on top of it; StartGame comes
        // later, in the test body, so the game finds them when it starts.
        GameFixture::SetUp();
        auto& store = engine::PlayerPrefsStore::Instance();
        store.SetInt("Qor.CompletedLevels", 4);
        store.SetInt("Qor.HighestLevel", 4);
        store.SetInt("Qor.Skin.Progress", 95);
    }

    static std::string Stored(const std::string& key) { return engine::PlayerPrefsStore::Instance().GetString(key); }
    static int StoredInt(const std::string& key) { return engine::PlayerPrefsStore::Instance().GetInt(key); }
    static GameEntity* Skin(const std::string& id) { return Contexts::sharedInstance().game->GetEntityWithSkinId(id); }

    // Plays one level with the automatic player, which answers the popup the way it answers every popup.
    std::vector<std::pair<std::string, std::string>> PlayOneLevel() {
        std::vector<std::pair<std::string, std::string>> presses;
        AutoPlayer::Options options;
        options.maxLevels = 1;
        // The callback holds a reference to the local list, so the presses must all happen before
        // this function returns; the one-level limit and the wait for Done see to that.
        options.onPress = [&presses](const std::string& button, const std::string& popup) {
            presses.emplace_back(button, popup);
        };
        StartGame();
        AutoPlayer& player = AddPlayer(std::move(options));
        StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 30 * 120);
        // The wait is bounded, so its end alone does not prove that the player finished. EXPECT is
        // used because ASSERT cannot return from a function with a result.
        EXPECT_EQ(player.state(), AutoPlayer::State::Done);
        return presses;
    }
};

TEST_F(SkinPopupScenario, AFullBarIsTakenWithAVideoThenContinueGoesOn) {
    std::vector<std::string> buttons;
    for (const auto& [button, popup] : PlayOneLevel()) {
        EXPECT_EQ(popup, "QorLevelCompleteSkinPopup") << button;
        // The coin reward's own video offer may come in between on its levels.
        if (button != "BonusButton") buttons.push_back(button);
    }
    EXPECT_EQ(buttons, (std::vector<std::string>{"GetSkinButton", "ContinueButton"}));
    GameEntity* sunset = Skin("Placeable.Sunset");
    ASSERT_NE(sunset, nullptr);
    EXPECT_TRUE(sunset->isSkinUnlocked());
    const auto& selected = Contexts::sharedInstance().game->GetEntityWithSkinSelected("Placeable")->skinSelected();
    EXPECT_EQ(selected.Id, "Placeable.Sunset");
    EXPECT_EQ(selected.Method, "Automatic");
    EXPECT_EQ(StoredInt("Qor.Skin.Progress"), 0);
    EXPECT_EQ(Stored("Qor.Skin.Progress.CurrentSkin"), "");
    // The won skin stays on record as the last one offered, which a later random choice uses to
    // avoid repeating it.
    EXPECT_EQ(Stored("Qor.Skin.Progress.PreviousSkin"), "Placeable.Sunset");
    EXPECT_NE(Stored("Qor.Skin.Unlocked").find("Placeable.Sunset"), std::string::npos);
    EXPECT_EQ(StoredInt("Qor.CompletedLevels"), 5) << "Continue made the level's progress";
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(SkinPopupScenario, AFailedVideoKeepsTheFullBarThenDeclineLeavesTheSkinUnlockable) {
    // Every rewarded video fails to reach its end.
    std::vector<std::pair<std::string, std::string>> presses;
    // Starts outside the bar's range, so a run in which decline is not pressed fails the
    // comparison with 100.
    int progressAtDecline = -1;
    std::string currentAtDecline;
    AutoPlayer::Options options;
    options.maxLevels = 1;
    // The values have to be caught at the press itself: once decline has been handled, the bar is
    // back at 0 and the current skin is empty.
    options.onPress = [&](const std::string& button, const std::string& popup) {
        presses.emplace_back(button, popup);
        if (button != "LoseSkinButton") return;
        // The failed take changed nothing: still 100 with the skin current, in memory and stored.
        progressAtDecline = Contexts::sharedInstance().game->skinProgress().Value;
        currentAtDecline = Stored("Qor.Skin.Progress.CurrentSkin");
    };
    StartGame();
    // The debug provider is not there at once after StartGame. The player is added only after the
    // failing presenter is in place, so its first video already fails.
    StepUntil([] { return AdsRuntime::Current() != nullptr && AdsRuntime::Current()->Debug != nullptr; }, 30 * 20);
    ASSERT_NE(AdsRuntime::Current(), nullptr);
    AdsRuntime::Current()->Debug->SetPresenter(
        [](const std::string&, const AdCallParameters&) -> async::Task<bool> { co_return false; });
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 30 * 120);
    ASSERT_EQ(player.state(), AutoPlayer::State::Done);

    std::vector<std::string> buttons;
    // Presses in other popups are passed over here, whereas the test above accepts none.
    for (const auto& press : presses)
        if (press.second == "QorLevelCompleteSkinPopup" && press.first != "BonusButton") buttons.push_back(press.first);
    EXPECT_EQ(buttons, (std::vector<std::string>{"GetSkinButton", "LoseSkinButton", "ContinueButton"}));
    EXPECT_EQ(progressAtDecline, 100);
    EXPECT_EQ(currentAtDecline, "Placeable.Sunset");

    GameEntity* sunset = Skin("Placeable.Sunset");
    ASSERT_NE(sunset, nullptr);
    EXPECT_FALSE(sunset->isSkinUnlocked());
    // Declining moves the skin to a state of its own: unlockable but not unlocked, and stored in
    // one list and not in the other.
    EXPECT_TRUE(sunset->isSkinUnlockable());
    EXPECT_EQ(StoredInt("Qor.Skin.Progress"), 0);
    EXPECT_EQ(Stored("Qor.Skin.Progress.CurrentSkin"), "");
    EXPECT_NE(Stored("Qor.Skin.Unlockable").find("Placeable.Sunset"), std::string::npos);
    EXPECT_EQ(Stored("Qor.Skin.Unlocked").find("Placeable.Sunset"), std::string::npos);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
