// Every shipped level image must be playable, and every normal and bonus level must be won by its own
// solution cells with a sensible star outcome. Any change to the images or to the colours runs through here.
#include "LevelFixtures.hpp"
#include "LevelLint.hpp"
#include "ReferenceChecker.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

using namespace levels;

namespace {

std::string LevelsDir() { return levels::testing::SourceDir() + "/data/levels"; }

const CheckerConfig& Shipped() {
    static const CheckerConfig config = CheckerConfig::Load(LevelsDir() + "/qor_config.json");
    return config;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string s;
    for (const auto& p : problems) {
        s += "\n  " + p;
    }
    return s;
}

}  // namespace

TEST(ShippedLevelsTest, ConfigurationIsConsistent) {
    const CheckerConfig& c = Shipped();
    EXPECT_TRUE(LevelLint::CheckConfig(c).empty()) << Joined(LevelLint::CheckConfig(c));
    EXPECT_GE(c.LevelTextures.size(), 50u);
    EXPECT_GE(c.BonusTextures.size(), 6u);
    EXPECT_GE(c.ChallengeTextures.size(), 10u);
    std::set<std::string> unique(c.LevelTextures.begin(), c.LevelTextures.end());
    unique.insert(c.BonusTextures.begin(), c.BonusTextures.end());
    unique.insert(c.ChallengeTextures.begin(), c.ChallengeTextures.end());
    EXPECT_EQ(unique.size(), c.LevelTextures.size() + c.BonusTextures.size() + c.ChallengeTextures.size())
        << "an image is listed twice";

    // The members the puzzle reads but the checker does not are present too.
    std::ifstream in(LevelsDir() + "/qor_config.json");
    const auto root = nlohmann::json::parse(in);
    for (const char* key : {"FlipCurve", "FlipSound", "SelectSound", "FinishSound", "LevelPreviewTextures",
                            "BonusLevelPreviewTextures", "DefaultMesh"}) {
        EXPECT_TRUE(root.contains(key)) << key;
    }
    ASSERT_TRUE(root["FlipCurve"].is_array());
    EXPECT_GE(root["FlipCurve"].size(), 2u);
    EXPECT_FALSE(root["LevelPreviewTextures"].empty());
    EXPECT_FALSE(root["BonusLevelPreviewTextures"].empty());
}

TEST(ShippedLevelsTest, NormalAndBonusLevelsArePlayableAndWonByTheirSolution) {
    const CheckerConfig& c = Shipped();
    std::vector<std::string> all = c.LevelTextures;
    all.insert(all.end(), c.BonusTextures.begin(), c.BonusTextures.end());
    for (const std::string& file : all) {
        SCOPED_TRACE(file);
        const LevelImage image = LevelImage::Load(c.ResolvePath(file));
        const auto problems = LevelLint::Check(image, c, LevelKind::Normal);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
        const ReferenceBoard board = ReferenceBoard::FromImage(image, c, LevelKind::Normal);
        const PlayOutcome o = ReferenceChecker::Play(board, SolutionTaps(board), c);
        EXPECT_EQ(o.state, PlayState::Finished);
        EXPECT_TRUE(o.playerWon) << o.board.Format();
        EXPECT_EQ(o.tapsIgnored, 0);
        // The spreading simulation of the thresholds and the played round agree on the solution's share, so
        // the solution earns every star, and each star asks for a real share of the board.
        EXPECT_EQ(o.coverage, ReferenceChecker::RoundHalfEven(o.thresholds.potential));
        EXPECT_EQ(o.stars, static_cast<int>(c.StarRequiredCoverage.size()));
        ASSERT_EQ(o.thresholds.required.size(), 3u);
        EXPECT_GT(o.thresholds.required[0], 0);
        EXPECT_LT(o.thresholds.required[0], o.thresholds.required[1]);
        EXPECT_LT(o.thresholds.required[1], o.thresholds.required[2]);
        // No taps at all leaves the round waiting: nothing ends a level but spent moves.
        EXPECT_EQ(ReferenceChecker::Play(board, {}, c).state, PlayState::Placing);
    }
}

TEST(ShippedLevelsTest, LevelProgressionHasTheAgreedShape) {
    const CheckerConfig& c = Shipped();
    std::vector<ReferenceBoard> boards;
    for (const std::string& file : c.LevelTextures) {
        boards.push_back(ReferenceBoard::FromImage(LevelImage::Load(c.ResolvePath(file)), c, LevelKind::Normal));
    }
    ASSERT_GE(boards.size(), 50u);
    auto enemyColours = [](const ReferenceBoard& b) {
        std::set<int> seen;
        for (const int v : b.Cells()) {
            if (v >= 1) {
                seen.insert(v);
            }
        }
        return static_cast<int>(seen.size());
    };
    // The first three levels are gentle: small boards, one enemy colour, at most two moves.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(boards[static_cast<std::size_t>(i)].CellCount(), 36) << i;
        EXPECT_EQ(enemyColours(boards[static_cast<std::size_t>(i)]), 1) << i;
        EXPECT_LE(boards[static_cast<std::size_t>(i)].Moves(), 2) << i;
    }
    // The board display treats the 22nd level's budget of two in its own way.
    EXPECT_EQ(boards[21].Moves(), 2);
    // Difficulty rises: the last ten levels are larger and use more colours than the first ten.
    int early = 0, late = 0, earlyColours = 0, lateColours = 0, maxMoves = 0, minMoves = 99;
    for (int i = 0; i < 10; ++i) {
        early += boards[static_cast<std::size_t>(i)].CellCount();
        earlyColours += enemyColours(boards[static_cast<std::size_t>(i)]);
        late += boards[boards.size() - 1 - static_cast<std::size_t>(i)].CellCount();
        lateColours += enemyColours(boards[boards.size() - 1 - static_cast<std::size_t>(i)]);
    }
    for (const auto& b : boards) {
        maxMoves = std::max(maxMoves, b.Moves());
        minMoves = std::min(minMoves, b.Moves());
        EXPECT_LE(b.Width(), 12);
        EXPECT_LE(b.Rows(), 14);
        EXPECT_GE(enemyColours(b), 1);
        EXPECT_LE(enemyColours(b), 3);
    }
    EXPECT_GT(late, 2 * early);
    EXPECT_GT(lateColours, earlyColours);
    EXPECT_EQ(minMoves, 1);
    EXPECT_EQ(maxMoves, 6);
    // Figures, not only rectangles: most boards have holes.
    int withHoles = 0;
    for (const auto& b : boards) {
        withHoles += b.CellCount() < b.Width() * b.Rows() ? 1 : 0;
    }
    EXPECT_GT(withHoles, static_cast<int>(boards.size()) / 2);
}

TEST(ShippedLevelsTest, ChallengeLevelsArePlayableAndSolvableWithinTheirBudget) {
    const CheckerConfig& c = Shipped();
    std::ifstream in(LevelsDir() + "/challenge_solutions.json");
    ASSERT_TRUE(in) << "challenge_solutions.json missing";
    const auto solutions = nlohmann::json::parse(in);
    for (const std::string& file : c.ChallengeTextures) {
        SCOPED_TRACE(file);
        const LevelImage image = LevelImage::Load(c.ResolvePath(file));
        const auto problems = LevelLint::Check(image, c, LevelKind::Challenge);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
        const ReferenceBoard board = ReferenceBoard::FromImage(image, c, LevelKind::Challenge);
        EXPECT_GE(board.ColourOrder().size(), 2u) << "a one-colour challenge is won before it starts";
        ASSERT_TRUE(solutions.contains(file));
        const PlayOutcome o = ReferenceChecker::PlayChallenge(board, ParseTaps(solutions[file].get<std::string>()));
        EXPECT_EQ(o.state, PlayState::Finished) << o.board.Format();
        EXPECT_EQ(o.tapsIgnored, 0);
        EXPECT_GE(o.movesLeft, 0);
    }
}

TEST(ShippedLevelsTest, LevelSettingsAreInRange) {
    std::ifstream in(LevelsDir() + "/level_config.json");
    ASSERT_TRUE(in) << "level_config.json missing";
    const auto root = nlohmann::json::parse(in);
    for (const char* key :
         {"RatePopupLevelStart", "RatePopupLevelInterval", "MinLevelForAds", "MinLevelForBottomUi", "ShuffleGroups"}) {
        ASSERT_TRUE(root.contains(key) && root[key].is_number_integer()) << key;
        EXPECT_GE(root[key].get<int>(), 0) << key;
    }
    EXPECT_GE(root["RatePopupLevelInterval"].get<int>(), 1);
    EXPECT_GE(root["ShuffleGroups"].get<int>(), 1);
    // The repeat range must keep at least one level: a fraction of 1 or more would leave none to repeat.
    ASSERT_TRUE(root.contains("RemovedLowerLevels") && root["RemovedLowerLevels"].is_number());
    const float removed = root["RemovedLowerLevels"].get<float>();
    EXPECT_GE(removed, 0.0f);
    EXPECT_LT(static_cast<int>(removed * static_cast<float>(Shipped().LevelTextures.size())),
              static_cast<int>(Shipped().LevelTextures.size()));
    for (const char* key : {"WinAnimationDuration", "FailAnimationDuration", "WinParticlesDelay"}) {
        ASSERT_TRUE(root.contains(key) && root[key].is_number()) << key;
        EXPECT_GE(root[key].get<float>(), 0.0f) << key;
    }
    for (const char* key : {"LevelCompleteSfx", "LevelFailedSfx", "LevelCompleteConfettiSfx"}) {
        EXPECT_TRUE(root.contains(key) && root[key].is_string()) << key;
    }
}
