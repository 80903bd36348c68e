#include <optional>

#include "engine/ui/Image.hpp"
#include "level/LevelService.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "playrender/OffscreenWindowFixture.hpp"
#include "puzzle/popups/LevelEndPopupView.hpp"
#include "puzzle/stars/LevelEndStarsView.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane::playthrough {
namespace {

class LevelScreensWindowTest : public OffscreenWindowFixture {
protected:
    // The lit star's gold and the unlit star's grey of the shipped sprites.
    static bool Gold(const std::uint8_t* p) { return p[0] > 220 && p[1] > 170 && p[1] < 235 && p[2] < 90; }
    static bool Grey(const std::uint8_t* p) {
        return std::abs(p[0] - 90) < 30 && std::abs(p[1] - 90) < 30 && std::abs(p[2] - 100) < 30;
    }

    static LevelEndPopupView* OpenPopup() {
        for (LevelEndPopupView* popup : engine::GameObject::FindObjectsOfType<LevelEndPopupView>())
            if (popup->LinkedEntity() != nullptr) return popup;
        return nullptr;
    }
};

TEST_F(LevelScreensWindowTest, AWonBoardShowsItsLitStarsAndAClickOnContinueOpensTheNextBoard) {
    StartGame();
    GameContext& game = *Contexts::sharedInstance().game;
    StepUntil([&] { return game.hasCurrentLevel() && engine::GameObject::Find("PlayButton") != nullptr; }, 600);
    Contexts::sharedInstance().gameState->isStartRound(true);
    // The first board, played to its end by the automatic player, which presses nothing afterwards.
    AutoPlayer::Options options;
    options.maxLevels = 1;
    options.continueWith = [](const LevelResult&) { return true; };
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 3000);
    ASSERT_EQ(player.results().size(), 1u);
    ASSERT_TRUE(player.results()[0].won());

    LevelEndPopupView* popup = nullptr;
    StepUntil([&] { return (popup = OpenPopup()) != nullptr; }, 600);
    ASSERT_NE(popup, nullptr);
    UiButton* button = popup->ContinueButton.Get(popup->gameObject());
    ASSERT_NE(button, nullptr);
    StepUntil([&] { return !popup->showTween().IsActive(); }, 300);
    ASSERT_TRUE(button->IsInteractable);
    // Nothing goes on by itself in a window.
    StepUntil([] { return false; }, 60);
    ASSERT_EQ(OpenPopup(), popup);
    ASSERT_TRUE(game.isLevelComplete());

    // The stars are drawn lit and unlit as the round earned them.
    auto* stars = popup->gameObject().GetComponentInChildren<Qor::LevelEndStarsView>();
    ASSERT_NE(stars, nullptr);
    engine::FrameHost::Instance().Step();
    Grab();
    int lit = 0;
    for (engine::Image* star : stars->_stars) {
        const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(star->gameObject());
        ASSERT_TRUE(centre.has_value());
        const bool earned = star->sprite() == stars->_activeStar;
        lit += earned ? 1 : 0;
        const std::uint8_t* p = Pixel(*centre);
        EXPECT_TRUE(earned ? Gold(p) : Grey(p)) << "star " << (earned ? "lit" : "unlit") << " drawn as (" << int(p[0])
                                                << ", " << int(p[1]) << ", " << int(p[2]) << ")";
    }
    EXPECT_GT(lit, 0);

    // A click beside the button does nothing; one on it continues to the next board.
    const std::optional<engine::Vector2> at = UiScreenPoint::Centre(button->gameObject());
    ASSERT_TRUE(at.has_value());
    Click({at->x, at->y + 400.0f});
    StepUntil([] { return false; }, 10);
    ASSERT_TRUE(game.isLevelComplete());
    Click(*at);
    StepUntil([&] { return !game.isLevelComplete() && game.hasCurrentLevel() && game.currentLevel().Value == 1; }, 300);
    EXPECT_FALSE(game.isLevelComplete());
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    EXPECT_EQ(game.currentLevel().Value, 1);
    StepUntil([] { return false; }, 60);
    EXPECT_EQ(OpenPopup(), nullptr);
    // The popup has gone from the picture: no lit star is drawn where it stood.
    Grab();
    for (engine::Image* star : stars->_stars) {
        const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(star->gameObject());
        if (centre) {
            EXPECT_FALSE(Gold(Pixel(*centre)));
        }
    }
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
