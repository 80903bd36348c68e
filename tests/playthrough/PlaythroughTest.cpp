// Whole games: the automatic player taps through the engine's pointer input, the real systems spread, judge
// and store stars, and every outcome is compared with the reference checker's independent model of the rules.

#include "CheckerSupport.hpp"
#include "GameFixture.hpp"

#include <cmath>
#include <map>

#include "CheckerConfig.hpp"
#include "LevelImage.hpp"
#include "ReferenceBoard.hpp"
#include "ReferenceChecker.hpp"
#include "engine/Time.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/game/GameContext.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/RectTransform.hpp"
#include "puzzle/popups/LevelEndPopupView.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/modal/ModalService.hpp"

namespace corvane::playthrough {
namespace {

// The game's sprite of a picture.
std::shared_ptr<engine::Sprite> Sprite(const levels::LevelImage& picture) {
    auto texture = std::make_shared<engine::Texture2D>(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const levels::Rgba c = picture.At(x, y);
            texture->SetPixel32(x, y, engine::Color32(c.r, c.g, c.b, c.a));
        }
    }
    return engine::Sprite::Create(texture);
}

class PlaythroughTest : public GameFixture {};

TEST_F(PlaythroughTest, EveryShippedNormalAndBonusLevelIsWonAsTheCheckerPlaysIt) {
    const levels::CheckerConfig checker = ShippedConfig();
    const int normals = static_cast<int>(checker.LevelTextures.size());
    const int bonuses = static_cast<int>(checker.BonusTextures.size());
    ASSERT_GT(normals, 0);
    ASSERT_GT(bonuses, 0);

    // The normal levels in order through the complete popup's Continue, then every bonus level started as the
    // level selector starts one. A lost level still moves on, so that the results stay in step with the images.
    AutoPlayer::Options options;
    options.maxLevels = normals + bonuses;
    options.bonusThroughSelector = false;  // the bonus levels come after all normal ones here
    int presses = 0;
    int offers = 0;
    // On the level-end reward's offer levels the video's button goes first when a video is ready. From the level
    // before MinLevelForProgressSkin, while a progress skin is locked, the skin popup stands for the complete one.
    options.onPress = [&presses, &offers](const std::string& button, const std::string& popup) {
        EXPECT_TRUE(popup == "QorLevelCompletePopup" || popup == "QorLevelCompleteSkinPopup") << popup;
        if (button == "BonusButton") {
            ++offers;
            return;
        }
        // A full progress-skin bar is answered (taken, or declined when its video fails) before Continue.
        if (button == "GetSkinButton" || button == "LoseSkinButton") return;
        EXPECT_EQ(button, "ContinueButton");
        ++presses;
    };
    options.continueWith = [normals](const LevelResult& result) {
        if (result.type == "Bonus") {
            AutoPlayer::StartBonusLevel(result.level);  // bonus index + 1: the next bonus level
        } else if (result.level < normals) {
            if (result.won()) return false;  // the popup's Continue
            LevelService::StartLevel(result.level);
        } else {
            AutoPlayer::StartBonusLevel(0);
        }
        return true;
    };
    StartGame();
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, (normals + bonuses) * 30 * 30);
    ASSERT_EQ(player.state(), AutoPlayer::State::Done) << player.results().size() << " levels played";
    EXPECT_FALSE(player.failed());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    ASSERT_EQ(static_cast<int>(player.results().size()), normals + bonuses);
    EXPECT_EQ(presses, normals - 1);
    EXPECT_GT(offers, 0);
    EXPECT_LT(offers, presses);

    for (int i = 0; i < normals + bonuses; ++i) {
        const bool bonus = i >= normals;
        const int index = bonus ? i - normals : i;
        const std::string& file = bonus ? checker.BonusTextures[static_cast<std::size_t>(index)]
                                        : checker.LevelTextures[static_cast<std::size_t>(index)];
        SCOPED_TRACE(file);
        const LevelResult& result = player.results()[static_cast<std::size_t>(i)];
        const levels::ReferenceBoard board = levels::ReferenceBoard::FromImage(
            levels::LevelImage::Load(checker.ResolvePath(file)), checker, levels::LevelKind::Normal);
        const levels::PlayOutcome expected =
            levels::ReferenceChecker::Play(board, levels::SolutionTaps(board), checker);
        ASSERT_EQ(expected.state, levels::PlayState::Finished);

        EXPECT_EQ(result.type, bonus ? "Bonus" : "Normal");
        EXPECT_EQ(result.level, index + 1);
        EXPECT_EQ(result.contentLevel, index);
        EXPECT_EQ(result.result, "won");
        EXPECT_EQ(result.taps, board.Moves());
        EXPECT_EQ(Cells(result.board), board.CellCount());
        EXPECT_EQ(result.board, CheckerText(expected.board, result.board));
        EXPECT_EQ(result.winner, expected.winner);
        EXPECT_FLOAT_EQ(result.share, expected.share);
        EXPECT_EQ(result.stars, expected.stars);
        EXPECT_EQ(bonus ? LevelService::GetStarsForBonusLevel(index) : LevelService::GetStarsForLevel(index),
                  expected.stars);
        EXPECT_GT(result.seconds, 0.0f);
    }
    // Every normal level won once, the last one left for the bonus levels: the progress stands at the last
    // authored level, and the stars opened every bonus level.
    EXPECT_EQ(LevelService::CompletedLevels(), normals - 1);
    EXPECT_EQ(LevelService::HighestLevel(), normals - 1);
    EXPECT_EQ(LevelService::GetCompletedBonusLevels(), bonuses);
}

TEST_F(PlaythroughTest, ALostLevelIsPlayedAgainThroughLevelService) {
    // Three enemy cells on the left, the player's two blocks in the right-hand corner: a tie, which the enemy wins.
    const levels::LevelImage picture = ShippedColourPicture({"PP....", "11____", "1_____", "______"});
    const auto image = Sprite(picture);
    const std::vector<engine::Vector2Int> taps = {{5, 0}, {5, 1}};
    const levels::CheckerConfig checker = ShippedConfig();
    const levels::ReferenceBoard board = levels::ReferenceBoard::FromImage(picture, checker, levels::LevelKind::Normal);
    const levels::PlayOutcome expected = levels::ReferenceChecker::Play(board, {{5, 0, -1}, {5, 1, -1}}, checker);
    ASSERT_EQ(expected.state, levels::PlayState::Finished);
    ASSERT_FALSE(expected.playerWon);

    AutoPlayer::Options options;
    options.maxLevels = 2;
    options.level = image;
    options.taps = taps;
    StartGame();
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 3000);
    ASSERT_EQ(player.results().size(), 2u);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    for (const LevelResult& result : player.results()) {
        EXPECT_EQ(result.result, "lost");
        EXPECT_EQ(result.level, 1);
        EXPECT_EQ(result.board, CheckerText(expected.board, result.board));
        EXPECT_FLOAT_EQ(result.share, expected.share);
        EXPECT_EQ(result.winner, expected.winner);
        EXPECT_GT(result.seconds, 0.0f);
    }
    // The retry is the same logical level: no progress, and its play record counts both losses, with the play
    // time of both attempts (and the few frames of the third, which the last fail popup's Continue started
    // before the player was done).
    GameContext& game = *Contexts::sharedInstance().game;
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    ASSERT_TRUE(game.hasCurrentLevelMetaData());
    EXPECT_EQ(game.currentLevelMetaData().Data->Fails, 2);
    const float attempts = player.results()[0].seconds + player.results()[1].seconds;
    EXPECT_GE(game.currentLevelMetaData().Data->Duration, attempts - 0.01f);
    EXPECT_LE(game.currentLevelMetaData().Data->Duration, attempts + 0.2f);
}

TEST_F(PlaythroughTest, APocketNoColourReachesEndsTheRoundWhenTheSpreadingStops) {
    // The player's region of six cells against the enemy's four; the cell at the right edge is cut off by
    // holes and stays empty, yet counts among the board's eleven cells.
    const levels::LevelImage picture = ShippedColourPicture({"P.......", "___._1._", "P__.__.."});
    const levels::CheckerConfig checker = ShippedConfig();
    const levels::ReferenceBoard board = levels::ReferenceBoard::FromImage(picture, checker, levels::LevelKind::Normal);
    const levels::PlayOutcome expected = levels::ReferenceChecker::Play(board, levels::SolutionTaps(board), checker);
    ASSERT_EQ(expected.state, levels::PlayState::Stuck);
    ASSERT_TRUE(expected.playerWon);

    AutoPlayer::Options options;
    options.maxLevels = 1;
    options.level = Sprite(picture);
    StartGame();
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 3000);
    ASSERT_EQ(player.results().size(), 1u);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    const LevelResult& result = player.results()[0];
    EXPECT_EQ(result.result, "won");
    EXPECT_EQ(result.board, CheckerText(expected.board, result.board));
    EXPECT_NE(result.board.find('_'), std::string::npos) << result.board;
    EXPECT_EQ(result.winner, expected.winner);
    EXPECT_FLOAT_EQ(result.share, expected.share);
    EXPECT_FLOAT_EQ(result.share, 6.0f / 11.0f);
    EXPECT_EQ(result.stars, expected.stars);
}

TEST_F(PlaythroughTest, NothingContinuesByItselfUntilThePopupsContinueIsPressed) {
    // The player only plays: after its one result it presses nothing.
    AutoPlayer::Options options;
    options.maxLevels = 1;
    options.continueWith = [](const LevelResult&) { return true; };
    StartGame();
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 3000);
    ASSERT_EQ(player.results().size(), 1u);
    ASSERT_TRUE(player.results()[0].won());
    GameContext& game = *Contexts::sharedInstance().game;
    StepUntil([] { return false; }, static_cast<int>(20 / FrameSeconds));
    EXPECT_TRUE(game.isLevelComplete());
    EXPECT_EQ(game.currentLevel().Value, 0);
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    // The popup answers a press once its reveal is over; the press goes through the pointer input.
    LevelEndPopupView* popup = AutoPlayer::AnsweringPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "QorLevelCompletePopup");
    const auto* rect =
        dynamic_cast<const engine::RectTransform*>(&popup->ContinueButton.Get(popup->gameObject())->transform());
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 at((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    engine::PointerInput::InjectDown(at);
    engine::PointerInput::InjectUp(at);
    StepUntil([&] { return game.currentLevel().Value == 1; }, 300);
    EXPECT_EQ(game.currentLevel().Value, 1);
    EXPECT_FALSE(game.isLevelComplete());
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
