// Whole games: the automatic player picks each move's colour on the palette and taps the cell through the
// engine's pointer input, the real systems run the wave, the moves and the win check, and every outcome is
// compared with the reference checker's independent model of the flood fill.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CheckerConfig.hpp"
#include "LevelImage.hpp"
#include "ReferenceBoard.hpp"
#include "ReferenceChecker.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "playthrough/CheckerSupport.hpp"
#include "playthrough/GameFixture.hpp"
#include "puzzle/challenges/ChallengeAutoPlayer.hpp"
#include "puzzle/challenges/ChallengeScreens.hpp"
#include "puzzle/challenges/ChallengeSolutions.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/assets/Assets.hpp"
#include "services/backend/BackendService.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane::playthrough {
namespace {

// Copies the checker's picture pixel by pixel with the same x and y, so the game's sprite keeps
// the row order the checker uses.
std::shared_ptr<engine::Sprite> Sprite(const levels::LevelImage& picture) {
    auto texture = std::make_shared<engine::Texture2D>(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const levels::Rgba c = picture.At(x, y);
            texture->SetPixel32(x, y, engine::Color32(c.r, c.g, c.b, c.a));
        }
    return engine::Sprite::Create(texture);
}

// The checker's challenge board in the game's text form (colour c as c + 1), over the game text's columns
// and rows.
std::string ChallengeText(const levels::ReferenceBoard& board, const std::string& gameText) {
    // Every row ends in a newline, so the first newline gives the width and the number of newlines
    // gives the rows: "111\n" is 3 wide and 1 high.
    const std::size_t width = gameText.find('\n');
    const int rows = static_cast<int>(std::count(gameText.begin(), gameText.end(), '\n'));
    std::string text;
    // Runs downwards because the text starts with the top row while y counts up from the bottom.
    for (int y = rows - 1; y >= 0; --y) {
        for (int x = 0; x < static_cast<int>(width); ++x) {
            // A negative value means no cell and prints as a dot; colour 0 prints as 1 and colour
            // 2 as 3.
            const int v = board.At(x, y);
            text += v < 0 ? '.' : static_cast<char>('1' + v);
        }
        text += '\n';
    }
    return text;
}

// The game and the checker have separate tap types with the same three values. Converting here
// hands both of them the same solution.
std::vector<levels::Tap> CheckerTaps(const std::vector<ChallengeTap>& taps) {
    std::vector<levels::Tap> converted;
    for (const ChallengeTap& t : taps) converted.push_back({t.x, t.y, t.color});
    return converted;
}

class ChallengePlaythrough : public GameFixture {
protected:
    // Takes the options by value and moves them into the component, so callers that give up theirs
    // must set every field beforehand. They call it after StartGame.
    ChallengeAutoPlayer& AddChallengePlayer(ChallengeAutoPlayer::Options options) {
        return engine::GameObject::Create("ChallengeAutoPlayer")->AddComponent<ChallengeAutoPlayer>(std::move(options));
    }

    // The automatic player reaches `challenges` through the HUD's button and the challenges screen (the list
    // screen when `listScreen`), unlocks each with exactly its coins and wins it; the balance ends at what it
    // was less the costs and plus the rewards.
    void PlayThroughTheScreen(const std::vector<int>& challenges, bool listScreen) {
        ChallengeAutoPlayer::Options options;
        options.challenges = challenges;
        options.unlockWithCoins = true;
        // Held in a local that the solution callback below refers to, so it has to outlive the
        // stepping in which the player asks for its taps.
        const std::vector<std::vector<ChallengeTap>> solutions =
            ChallengeSolutions::Load(DataFolder() + "/levels/qor_config.json");
        options.solution = [&solutions](int n) { return solutions[static_cast<std::size_t>(n)]; };
        std::vector<std::string> skipped;
        // A challenge the player passes over is recorded here, and the test later insists that
        // there are none.
        options.onSkip = [&skipped](const std::string& line) { skipped.push_back(line); };
        StartGame();
        GameContext& game = *Contexts::sharedInstance().game;
        // The list must not be empty. The entity of the last challenge is taken as the sign that
        // the game has finished creating them, so list the highest number last.
        const int last = challenges.back();
        StepUntil([&] { return game.GetEntityWithChallengeLevel(last, ChallengeDifficulty::Normal) != nullptr; }, 600);
        if (listScreen) ChallengeScreens::UseListScreen(*Assets::CatalogCollection());
        int costs = 0;
        for (int n : challenges) {
            GameEntity* challenge = game.GetEntityWithChallengeLevel(n, ChallengeDifficulty::Normal);
            ASSERT_NE(challenge, nullptr);
            // Made available directly, since these tests are about unlocking and playing and not
            // about how a challenge becomes reachable.
            challenge->ReplaceChallengeState(ChallengeState::Available);
            costs += challenge->challengeCosts().Value;
        }
        IBackendWallet& wallet = *BackendService::Instance().GetWallet();
        wallet.AddCurrency("GC", costs);
        // Read after the coins are added. With 50 coins at first and costs of 100 this is 150, and
        // rewards of 40 must leave 150 - 100 + 40 = 90.
        const int before = wallet.GetBalance("GC");
        ChallengeAutoPlayer& player = AddChallengePlayer(std::move(options));
        const int count = static_cast<int>(challenges.size());
        // The limit grows with the work, 1800 steps per challenge, so two challenges get 3600
        // before the wait gives up.
        StepUntil([&] { return player.state() == ChallengeAutoPlayer::State::Done; }, count * 30 * 60);
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(skipped.empty()) << skipped.front();
        EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
        // Fatal on a mismatch because the loop below indexes the results by position.
        ASSERT_EQ(static_cast<int>(player.results().size()), count);
        int rewards = 0;
        for (int i = 0; i < count; ++i) {
            const int n = challenges[static_cast<std::size_t>(i)];
            EXPECT_TRUE(player.results()[static_cast<std::size_t>(i)].won) << n;
            GameEntity* challenge = game.GetEntityWithChallengeLevel(n, ChallengeDifficulty::Normal);
            // Winning has to complete the challenge itself, beyond the player's own record of the
            // result.
            EXPECT_EQ(challenge->challengeState().Value, ChallengeState::Completed);
            rewards += challenge->challengeReward().Value;
        }
        EXPECT_EQ(wallet.GetBalance("GC"), before - costs + rewards);
    }
};

TEST_F(ChallengePlaythrough, EveryShippedChallengeIsWonWithItsSolutionAsTheCheckerPlaysIt) {
    const levels::CheckerConfig checker = ShippedConfig();
    const std::string configPath = DataFolder() + "/levels/qor_config.json";
    const std::vector<std::vector<ChallengeTap>> solutions = ChallengeSolutions::Load(configPath);
    const int count = static_cast<int>(checker.ChallengeTextures.size());
    ASSERT_GT(count, 0);
    // One index n selects the picture, the solution and the result below, so the lists must agree
    // in length.
    ASSERT_EQ(static_cast<int>(solutions.size()), count);

    ChallengeAutoPlayer::Options options;
    for (int n = 0; n < count; ++n) options.challenges.push_back(n);
    options.solution = [&solutions](int n) { return solutions[static_cast<std::size_t>(n)]; };
    StartGame();
    ChallengeAutoPlayer& player = AddChallengePlayer(std::move(options));
    StepUntil([&] { return player.state() == ChallengeAutoPlayer::State::Done; }, count * 30 * 60);
    // Separates a player that ran out of steps from one that finished with wrong results.
    ASSERT_EQ(player.state(), ChallengeAutoPlayer::State::Done);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    ASSERT_EQ(static_cast<int>(player.results().size()), count);

    for (int n = 0; n < count; ++n) {
        const std::string& file = checker.ChallengeTextures[static_cast<std::size_t>(n)];
        SCOPED_TRACE(file);
        // The checker builds its board from the image file and not from the running game. The two
        // sides share only the picture and the taps, so agreement between them means something.
        const levels::ReferenceBoard board = levels::ReferenceBoard::FromImage(
            levels::LevelImage::Load(checker.ResolvePath(file)), checker, levels::LevelKind::Challenge);
        const levels::PlayOutcome expected =
            levels::ReferenceChecker::PlayChallenge(board, CheckerTaps(solutions[static_cast<std::size_t>(n)]));
        // If the checker itself does not finish, the solution is at fault, and comparing moves and
        // boards would say nothing about the game.
        ASSERT_EQ(expected.state, levels::PlayState::Finished);
        const ChallengeResult& result = player.results()[static_cast<std::size_t>(n)];
        EXPECT_EQ(result.challenge, n);
        EXPECT_TRUE(result.won);
        EXPECT_EQ(result.movesLeft, expected.movesLeft);
        // The expected board is printed at the size of the game's own text, so the strings compare
        // cell by cell.
        EXPECT_EQ(result.board, ChallengeText(expected.board, result.board));
        EXPECT_GT(result.seconds, 0.0f);
    }
}

TEST_F(ChallengePlaythrough, ASolutionThatSpendsItsLastMoveWins) {
    // One move: the red cell between the two blues turns blue, and the board is one colour.
    const levels::LevelImage picture = ShippedColourPicture({"P..", "212"});
    ChallengeAutoPlayer::Options options;
    options.challenges = {0};
    // The picture and the taps are given directly, so this run does not depend on the shipped
    // solutions.
    options.image = Sprite(picture);
    // Column 1, row 0, colour 0: the middle cell of the only row.
    options.taps = std::vector<ChallengeTap>{{1, 0, 0}};
    StartGame();
    ChallengeAutoPlayer& player = AddChallengePlayer(std::move(options));
    StepUntil([&] { return player.state() == ChallengeAutoPlayer::State::Done; }, 3000);
    ASSERT_EQ(player.results().size(), 1u);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    EXPECT_TRUE(player.results()[0].won);
    // Spending the last move and winning fall together here, so a rule that failed the level at
    // zero moves before looking at the board would be caught.
    EXPECT_EQ(player.results()[0].movesLeft, 0);
    // Board text counts colours from 1, so colour 0 reads as 1 here although the picture above
    // writes the same blue as 2.
    EXPECT_EQ(player.results()[0].board, "111\n");
}

// Two challenges in a row also require the player to find its way back to the screen after the
// first win.
TEST_F(ChallengePlaythrough, ThroughTheChallengesScreenEachChallengeIsUnlockedWithItsCoinsAndPlayed) {
    PlayThroughTheScreen({0, 1}, false);
}

TEST_F(ChallengePlaythrough, ThroughTheListScreenEachChallengeIsUnlockedWithItsCoinsAndPlayed) {
    // The third one lies beyond the cells the first show binds before its scroll.
    PlayThroughTheScreen({0, 1, 2}, true);
}

}  // namespace
}  // namespace corvane::playthrough
