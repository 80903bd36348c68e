#include "LevelFixtures.hpp"
#include "ReferenceBoard.hpp"
#include "ReferenceChecker.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace levels;
using levels::testing::Picture;
using levels::testing::SmallConfig;

namespace {

ReferenceBoard Normal(const std::vector<std::string>& rows) {
    return ReferenceBoard::FromImage(Picture(rows), SmallConfig(), LevelKind::Normal);
}

}  // namespace

TEST(ReferenceBoardTest, ReadsRowsBottomUpWithMoveRowOnTop) {
    const ReferenceBoard b = Normal({
        "PP.",  // move row: two moves
        "1__",
        "_P.",  // y = 0
    });
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Rows(), 2);
    EXPECT_EQ(b.Moves(), 2);
    EXPECT_EQ(b.At(0, 1), 1);
    EXPECT_EQ(b.At(0, 0), ReferenceBoard::kEmpty);
    EXPECT_EQ(b.At(2, 0), ReferenceBoard::kHole);
    ASSERT_EQ(b.Solution().size(), 1u);
    EXPECT_EQ(b.Solution()[0], std::make_pair(1, 0));
    EXPECT_EQ(b.Format(), "1__\n__.\n");
}

TEST(ReferenceBoardTest, ColourMatchingIsStrictBelowATenthAndIgnoresAlpha) {
    // Empty colour is white (255). 230 differs by 25/255 = 0.098 (matches), 229 by 0.102 (does not).
    struct Case {
        Rgba pixel;
        int expected;
    } cases[] = {
        {{230, 230, 230, 255}, ReferenceBoard::kEmpty},
        {{229, 255, 255, 255}, ReferenceBoard::kHole},
        {{255, 255, 255, 0}, ReferenceBoard::kEmpty},  // alpha is not read
        {{255, 20, 20, 10}, 1},                        // near red, nearly transparent
        {{0, 0, 0, 0}, ReferenceBoard::kHole},
    };
    for (const Case& c : cases) {
        LevelImage image(1, 2);
        image.Set(0, 0, c.pixel);
        const ReferenceBoard b = ReferenceBoard::FromImage(image, SmallConfig(), LevelKind::Normal);
        EXPECT_EQ(b.At(0, 0), c.expected) << int(c.pixel.r) << "," << int(c.pixel.g) << "," << int(c.pixel.b);
    }
}

TEST(ReferenceBoardTest, FirstMatchingEnemyColourWinsAndEnemyPlayerPixelIsSolutionToo) {
    auto config = SmallConfig();
    // Enemy 0 and enemy 1 both near (0.5, 0.5, 0.5) within the tolerance; the player colour too.
    config.EnemyColors = {{0.45f, 0.5f, 0.5f, 1}, {0.5f, 0.55f, 0.5f, 1}};
    config.PlayerColor = {0.5f, 0.5f, 0.45f, 1};
    LevelImage image(1, 2);
    image.Set(0, 0, Rgba{128, 128, 128, 255});
    const ReferenceBoard b = ReferenceBoard::FromImage(image, config, LevelKind::Normal);
    EXPECT_EQ(b.At(0, 0), 1);  // occupant 1 = enemy colour 0
    ASSERT_EQ(b.Solution().size(), 1u);
}

TEST(ReferenceBoardTest, ChallengeNumbersColoursByFirstAppearanceAndCountsNonBlackMoves) {
    const ReferenceBoard b = ReferenceBoard::FromImage(Picture({
                                                           "2wkwk",  // blue picks enemy colour 1; 3 moves
                                                           "11_11",
                                                           "33P22",  // scan starts here: yellow first
                                                       }),
                                                       SmallConfig(), LevelKind::Challenge);
    EXPECT_EQ(b.Moves(), 3);
    EXPECT_EQ(b.InitialColour(), 1);
    EXPECT_EQ(b.ColourOrder(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(b.At(0, 0), 0);
    EXPECT_EQ(b.At(3, 0), 1);
    EXPECT_EQ(b.At(0, 1), 2);
    EXPECT_EQ(b.At(2, 0), ReferenceBoard::kHole);  // only enemy colours make challenge cells
    EXPECT_EQ(b.At(2, 1), ReferenceBoard::kHole);
}

TEST(ReferenceCheckerTest, SpreadGivesContestedCellsToTheLowerOccupant) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string taps;
        std::string finalBoard;
    } cases[] = {
        {"player beats enemy to the middle cell", {"P..", "__1"}, "0,0", "001\n"},
        {"enemy 1 beats enemy 2", {"P....", "1_2__", "_...."}, "0,0", "11222\n0....\n"},
        {"cells claimed in a step spread only next step", {"P....", "____1"}, "0,0", "00011\n"},
    };
    for (const Case& c : cases) {
        const ReferenceBoard b = Normal(c.rows);
        const PlayOutcome o = ReferenceChecker::Play(b, ParseTaps(c.taps), SmallConfig());
        EXPECT_EQ(o.state, PlayState::Finished) << c.name;
        EXPECT_EQ(o.board.Format(), c.finalBoard) << c.name;
    }
}

TEST(ReferenceCheckerTest, TiesGoToTheHigherOccupant) {
    // A row of 20, the player at the left end, enemy 1 at the right end: 10 against 10 loses.
    const PlayOutcome tie = ReferenceChecker::Play(Normal({"P" + std::string(19, '.'), std::string(19, '_') + "1"}),
                                                   ParseTaps("0,0"), SmallConfig());
    EXPECT_EQ(tie.counts[0], 10);
    EXPECT_EQ(tie.counts[1], 10);
    EXPECT_EQ(tie.winner, 1);
    EXPECT_FALSE(tie.playerWon);

    // A row of 21: the player takes the contested middle cell, 11 against 10, share 11/21.
    const PlayOutcome win = ReferenceChecker::Play(Normal({"P" + std::string(20, '.'), std::string(20, '_') + "1"}),
                                                   ParseTaps("0,0"), SmallConfig());
    EXPECT_EQ(win.counts[0], 11);
    EXPECT_EQ(win.counts[1], 10);
    EXPECT_EQ(win.winner, 0);
    EXPECT_TRUE(win.playerWon);
    EXPECT_FLOAT_EQ(win.share, 11.0f / 21.0f);
    EXPECT_EQ(win.coverage, 52);
    // Occupants the configuration has but the board lacks are counted as 0.
    ASSERT_EQ(win.counts.size(), 4u);
    EXPECT_EQ(win.counts[3], 0);
}

TEST(ReferenceCheckerTest, TapsOnlyPlaceOnEmptyCellsWhileMovesRemain) {
    const ReferenceBoard b = Normal({"PP..", "1___", "____"});
    // Enemy cell, hole, off-board, then two good taps, then one beyond the budget.
    const PlayOutcome o = ReferenceChecker::Play(b, ParseTaps("0,1 2,3 9,9 1,0 2,0 3,0"), SmallConfig());
    EXPECT_EQ(o.tapsPlaced, 2);
    EXPECT_EQ(o.tapsIgnored, 4);
    EXPECT_EQ(o.movesLeft, 0);
    EXPECT_EQ(o.state, PlayState::Finished);

    // With a move left the round has not started spreading.
    const PlayOutcome waiting = ReferenceChecker::Play(b, ParseTaps("1,0"), SmallConfig());
    EXPECT_EQ(waiting.state, PlayState::Placing);
    EXPECT_EQ(waiting.winner, -1);
    EXPECT_EQ(waiting.stars, 0);
}

TEST(ReferenceCheckerTest, UnreachableEmptyCellsLeaveTheBoardStuck) {
    const PlayOutcome o = ReferenceChecker::Play(Normal({"P...", "_._1", "P.__"}), ParseTaps("0,0"), SmallConfig());
    // (0,1) and (0,0) are the player's; (2,1), (2,0), (3,0) fill from the enemy; nothing is unreachable here.
    EXPECT_EQ(o.state, PlayState::Finished);
    const PlayOutcome stuck =
        ReferenceChecker::Play(Normal({"P....", "_._.1", "P..__"}), ParseTaps("0,0"), SmallConfig());
    // (2,1) is cut off by holes on every side.
    EXPECT_EQ(stuck.state, PlayState::Stuck);
    EXPECT_EQ(stuck.board.At(2, 1), ReferenceBoard::kEmpty);
    // The round is judged as it stands, the empty cell among the board's cells: the player's two of six
    // lose to the enemy's three.
    EXPECT_EQ(stuck.counts[0], 2);
    EXPECT_EQ(stuck.counts[1], 3);
    EXPECT_EQ(stuck.winner, 1);
    EXPECT_FALSE(stuck.playerWon);
    EXPECT_FLOAT_EQ(stuck.share, 2.0f / 6.0f);
    EXPECT_EQ(stuck.coverage, 33);
}

TEST(ReferenceCheckerTest, ThresholdsRoundHalvesToEven) {
    struct Case {
        float potential;
        float coverage;
        int expected;
    } cases[] = {{25.f, 0.5f, 12}, {27.f, 0.5f, 14}, {50.f, 1.0f, 50}, {0.f, 0.8f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ReferenceChecker::RoundHalfEven(c.potential * c.coverage), c.expected) << c.potential;
    }
}

TEST(ReferenceCheckerTest, StarsCountThresholdsReachedByThePlayersShare) {
    // 8 cells; the solution one cell in from the left against an enemy at the right end: 5 of 8 = 62.5 %.
    const ReferenceBoard b = Normal({"P.......", "_P_____1"});
    const StarThresholds t = ReferenceChecker::Thresholds(b, SmallConfig());
    EXPECT_FLOAT_EQ(t.potential, 62.5f);
    EXPECT_EQ(t.required, (std::vector<int>{31, 50, 62}));  // 31.25, 50, 62.5 -> 62 (half to even)
    struct Case {
        const char* taps;
        int playerCells;
        bool won;
        int stars;
    } cases[] = {
        {"1,0", 5, true, 3},   // the solution itself
        {"0,0", 4, false, 2},  // a tie loses, yet 50 % reaches two thresholds
        {"4,0", 6, true, 3},   // better than the solution
        {"6,0", 7, true, 3},
    };
    for (const Case& c : cases) {
        const PlayOutcome o = ReferenceChecker::Play(b, ParseTaps(c.taps), SmallConfig());
        EXPECT_EQ(o.counts[0], c.playerCells) << c.taps;
        EXPECT_EQ(o.playerWon, c.won) << c.taps;
        EXPECT_EQ(o.stars, c.stars) << c.taps;
    }
}

TEST(ReferenceCheckerTest, LevelWithoutSolutionHasZeroThresholds) {
    const ReferenceBoard b = Normal({"P..", "_1_"});
    const StarThresholds t = ReferenceChecker::Thresholds(b, SmallConfig());
    EXPECT_EQ(t.required, (std::vector<int>{0, 0, 0}));
    const PlayOutcome o = ReferenceChecker::Play(b, ParseTaps("0,0"), SmallConfig());
    EXPECT_EQ(o.stars, 3);  // any finished round reaches thresholds of 0
}

TEST(ReferenceCheckerTest, OccupantWithoutColourIsAnError) {
    auto config = SmallConfig();
    config.OccupationColors.resize(2);  // player and enemy 1 only
    const ReferenceBoard b = ReferenceBoard::FromImage(Picture({"P..", "_2_"}), config, LevelKind::Normal);
    EXPECT_THROW(ReferenceChecker::Play(b, ParseTaps("0,0"), config), std::runtime_error);
}

TEST(ReferenceCheckerTest, ChallengeTapsRecolourTheConnectedRegionOnly) {
    const ReferenceBoard b = ReferenceBoard::FromImage(Picture({
                                                           "1wwk",
                                                           "1212",
                                                           "1122",
                                                       }),
                                                       SmallConfig(), LevelKind::Challenge);
    ASSERT_EQ(b.Moves(), 3);
    // Colour 0 = red, 1 = blue. Painting (2,0) red takes the blue region (2,0), (3,0), (3,1); the blue (1,1)
    // is not connected to it through a side and stays blue.
    PlayOutcome o = ReferenceChecker::PlayChallenge(b, ParseTaps("2,0,0"));
    EXPECT_EQ(o.board.Format(), "1211\n1111\n");
    EXPECT_EQ(o.state, PlayState::Placing);
    // Same colour as the cell: ignored, costs nothing. Then the last blue goes red: won.
    o = ReferenceChecker::PlayChallenge(b, ParseTaps("2,0,0 0,0,0 1,1,0"));
    EXPECT_EQ(o.tapsIgnored, 1);
    EXPECT_EQ(o.state, PlayState::Finished);
    EXPECT_TRUE(o.playerWon);
    EXPECT_EQ(o.movesLeft, 1);

    // The one move spent with two colours left: out of moves, and later taps are ignored.
    const ReferenceBoard small =
        ReferenceBoard::FromImage(Picture({"1k", "12", "21"}), SmallConfig(), LevelKind::Challenge);
    o = ReferenceChecker::PlayChallenge(small, ParseTaps("0,0,1 1,1,1"));
    EXPECT_EQ(o.board.Format(), "21\n22\n");
    EXPECT_EQ(o.state, PlayState::OutOfMoves);
    EXPECT_EQ(o.tapsIgnored, 1);
    EXPECT_FALSE(o.playerWon);
}

TEST(ReferenceCheckerTest, SingleColourChallengeIsWonWithoutAMove) {
    const ReferenceBoard b = ReferenceBoard::FromImage(Picture({"1k", "11"}), SmallConfig(), LevelKind::Challenge);
    const PlayOutcome o = ReferenceChecker::PlayChallenge(b, {});
    EXPECT_EQ(o.state, PlayState::Finished);
    EXPECT_TRUE(o.playerWon);
}

TEST(ReferenceCheckerTest, ParseTapsAcceptsPairsAndTriplesAndRejectsJunk) {
    EXPECT_EQ(ParseTaps(" 1,2  3,4,5 "), (std::vector<Tap>{{1, 2, -1}, {3, 4, 5}}));
    EXPECT_TRUE(ParseTaps("").empty());
    for (const char* bad : {"1", "1,", ",2", "a,b", "1,2,3,4", "1,2,-3", "99999999999,1"}) {
        EXPECT_THROW(ParseTaps(bad), std::invalid_argument) << bad;
    }
}

TEST(LevelImageTest, PngRowsAreReadTopFirstIntoRowsCountedFromTheBottom) {
    // A 1x2 PNG written by hand: the first stored row (the top of the picture) red, the second blue.
    const unsigned char png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                 0x00, 0x00, 0x00, 0x99, 0x81, 0xb6, 0x27, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44,
                                 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x0c, 0xff, 0xff,
                                 0x03, 0x00, 0x11, 0xf8, 0x03, 0xfd, 0x08, 0xed, 0xb1, 0x56, 0x00, 0x00, 0x00,
                                 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const auto dir = std::filesystem::temp_directory_path();
    const std::string path = (dir / "levels_orientation_test.png").string();
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(png, 1, sizeof png, f);
        std::fclose(f);
    }
    const LevelImage image = LevelImage::Load(path);
    ASSERT_EQ(image.Width(), 1);
    ASSERT_EQ(image.Height(), 2);
    EXPECT_EQ(image.At(0, 0), (Rgba{0, 0, 255, 255}));  // bottom row
    EXPECT_EQ(image.At(0, 1), (Rgba{255, 0, 0, 255}));  // top row

    // Saving writes the same orientation back: a round trip keeps every pixel, alpha included.
    LevelImage other(2, 3);
    other.Set(0, 0, Rgba{10, 20, 30, 255});
    other.Set(1, 2, Rgba{40, 50, 60, 128});
    other.Save(path);
    const LevelImage back = LevelImage::Load(path);
    EXPECT_EQ(back.At(0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(back.At(1, 2), (Rgba{40, 50, 60, 128}));
    EXPECT_EQ(back.At(1, 0), (Rgba{0, 0, 0, 0}));
    std::filesystem::remove(path);
    EXPECT_THROW(LevelImage::Load(path), std::runtime_error);
    EXPECT_THROW(image.At(1, 0), std::out_of_range);
}
