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
#include "puzzle/autoplay/LevelContinueStandIn.hpp"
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

    // The normal levels in order through LevelService, then every bonus level started as the level selector
    // starts one. A lost level still moves on, so that the results stay in step with the images.
    AutoPlayer::Options options;
    options.maxLevels = normals + bonuses;
    options.continueWith = [normals](const LevelResult& result) {
        if (result.type == "Bonus") {
            AutoPlayer::StartBonusLevel(result.level);  // bonus index + 1: the next bonus level
        } else if (result.level < normals) {
            if (result.won()) {
                LevelService::StartNextLevel();
            } else {
                LevelService::StartLevel(result.level);
            }
        } else {
            AutoPlayer::StartBonusLevel(0);
        }
    };
    StartGame();
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, (normals + bonuses) * 30 * 30);
    ASSERT_EQ(player.state(), AutoPlayer::State::Done) << player.results().size() << " levels played";
    EXPECT_FALSE(player.failed());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    ASSERT_EQ(static_cast<int>(player.results().size()), normals + bonuses);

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
    // time of both attempts.
    GameContext& game = *Contexts::sharedInstance().game;
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    ASSERT_TRUE(game.hasCurrentLevelMetaData());
    EXPECT_EQ(game.currentLevelMetaData().Data->Fails, 2);
    EXPECT_NEAR(game.currentLevelMetaData().Data->Duration, player.results()[0].seconds + player.results()[1].seconds,
                0.01);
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

TEST_F(PlaythroughTest, WithoutTheAutomaticPlayersMovesTheStandInContinuesAfterTheLevelEnds) {
    // The player only taps; the stand-in of the level popups makes the move after each result.
    AutoPlayer::Options options;
    options.maxLevels = 2;
    options.continueWith = [](const LevelResult&) {};
    StartGame();
    AutoPlayer& player = AddPlayer(std::move(options));
    constexpr double Delay = 2.5;
    engine::GameObject::Create("LevelContinueStandIn")->AddComponent<LevelContinueStandIn>(Delay);

    StepUntil([&] { return player.results().size() == 1; }, 3000);
    ASSERT_EQ(player.results().size(), 1u);
    ASSERT_TRUE(player.results()[0].won());
    GameContext& game = *Contexts::sharedInstance().game;
    // Just before the delay is over the won level is still on the board, with its popup open.
    StepUntil([] { return false; }, static_cast<int>((Delay - 0.2) / FrameSeconds));
    EXPECT_TRUE(game.isLevelComplete());
    EXPECT_EQ(game.currentLevel().Value, 0);
    ASSERT_NE(ModalService::Instance, nullptr);
    EXPECT_TRUE(ModalService::Instance->HasAnyModalUi());

    StepUntil([&] { return player.results().size() == 2; }, 3000);
    ASSERT_EQ(player.results().size(), 2u);
    EXPECT_EQ(player.results()[1].level, 2);
    EXPECT_TRUE(player.results()[1].won());
    // The popup was closed before the next level: its play time counted.
    EXPECT_GT(player.results()[1].seconds, 0.0f);
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
