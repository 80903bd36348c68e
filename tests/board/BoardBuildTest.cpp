/*
 * Turns small text images into boards through CustomLevelProvider and compares the resulting
 * cells, solution, moves, bounds and flags with values worked out by hand. The first row of an
 * image is the move row; the rows below it are the board, with y = 0 at the bottom. Each test puts
 * textures into the shared config, runs a build or a challenge set-up, and reads the outcome back
 * from the contexts. Textures must be set before the build that should read them, and state left
 * by one build is still there when the next one starts.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "BoardFixture.hpp"
#include "puzzle/CustomLevelProvider.hpp"

namespace corvane::board_test {

namespace {

class BoardBuildTest : public BoardFixture {
protected:
    // A level build stores the solution positions in the tutorial drag component, so call this
    // only after CreateLevel has succeeded. A challenge build does not create that component.
    std::vector<engine::Vector2> Solution() { return contexts->game->qorTutorialDrag().Value; }
};

struct BuildCase {
    const char* name;
    std::vector<std::string> image;         // top row (the move row) first
    std::vector<std::string> board;         // expected board rows, top first ('.' hole, '_' empty, digits)
    // Scan order is bottom row first, then left to right, so {0, 0} is the lower left pixel. The
    // whole vector is compared, which makes the order and any duplicate part of the expectation.
    std::vector<engine::Vector2> solution;  // in scan order
    int moves;
    engine::Vector3 center;
    // Bounds run between cell centres, so n cells in a line measure n - 1: a board of 3 x 2 cells
    // has size (2, 1, 0) and centre (1, 0.5, 0), and a board of one row has height 0.
    engine::Vector3 size;
    // May be null. The loop tests it before the call because calling an empty std::function
    // throws.
    std::function<void(ScriptableQorConfig&)> tweak;
};

}  // namespace

TEST_F(BoardBuildTest, CellsSolutionMovesAndBoundsFollowTheImage) {
    // A digit in the expected board is the enemy index plus one. In "N4E" the 'N' matches enemies
    // 0 and 3 and takes the first, giving '1', while '4' matches only enemy 3 and gives '4'. In
    // the last case the player colour is moved to within 0.05 per channel of red, so each '1'
    // pixel passes both tests: the one in the top row is a move, the one below it an enemy and a
    // solution cell.
    const std::vector<BuildCase> cases = {
        {"two player pixels in the top row give two moves",
         {"PP.", "EE1", "PEE"},
         {"__1", "___"},
         {{0, 0}},
         2,
         {1, 0.5f, 0},
         {2, 1, 0},
         nullptr},
        {"holes leave gaps and every board row is scanned bottom up, left to right",
         {"P.P.", "E.2E", "1P.P", "PEEE"},
         {"_.2_", "1_._", "____"},
         {{0, 0}, {1, 1}, {3, 1}},
         2,
         {1.5f, 1, 0},
         {3, 2, 0},
         nullptr},
        {"alpha is ignored: a transparent empty pixel is a cell, a faint player pixel a solution and a move",
         {"gg", "AP"},
         {"__"},
         {{1, 0}},
         2,
         {0.5f, 0, 0},
         {1, 0, 0},
         nullptr},
        {"the tolerance is strict: 0.098 off matches, 0.102 off and grey are holes",
         {"P...", "noxE"},
         {"_.._"},
         {},
         1,
         {1.5f, 0, 0},
         {3, 0, 0},
         nullptr},
        {"the first matching enemy colour wins", {"P..", "N4E"}, {"14_"}, {}, 1, {1, 0, 0}, {2, 0, 0}, nullptr},
        {"a pixel that is an enemy and the player colour is an enemy cell and a solution cell",
         {"1.", "1E"},
         {"1_"},
         {{0, 0}},
         1,
         {0.5f, 0, 0},
         {1, 0, 0},
         [](ScriptableQorConfig& c) { c.SetPlayerColor(engine::Color(0.95f, 0.05f, 0.0f)); }},
    };
    // The cases share one set of contexts, so every build after the first also has to replace the
    // board of the case before it.
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the tweak of an earlier case, so that the cases can be reordered or extended
        // without one leaking its player colour into the next.
        config->SetPlayerColor(Player);
        if (c.tweak) c.tweak(*config);
        config->SetLevelTextures({Image(c.image)});
        CustomLevelProvider provider(*contexts);
        provider.CreateLevel(0);

        // The width comes from the first expected row, so all rows of a case must have the same
        // length.
        const int width = static_cast<int>(c.board[0].size());
        EXPECT_EQ(Board(width, static_cast<int>(c.board.size())), c.board);
        EXPECT_EQ(Solution(), c.solution);
        EXPECT_EQ(contexts->game->qorPlayerMoves().Value, c.moves);
        EXPECT_EQ(contexts->game->levelBounds().Value.center, c.center);
        EXPECT_EQ(contexts->game->levelBounds().Value.size(), c.size);
        // Enemy cells carry no source; every cell names the cell view with automatic release.
        for (GameEntity* cell : contexts->game->GetGroup(GameMatcher::QorGridCell()).GetEntities()) {
            EXPECT_EQ(cell->assetReference().Value, &catalogs->Game.CellRef);
            EXPECT_TRUE(cell->assetReference().AutoRelease);
            if (cell->hasQorOccupation()) {
                EXPECT_EQ(cell->qorOccupation().source, nullptr);
            }
        }
    }
}

TEST_F(BoardBuildTest, TheTypeChoosesTheImageAndBothListsAreIndexedEveryTime) {
    struct Case {
        int levels;
        int bonuses;
        std::string type;
        int level;
        std::string expectedImage;
        int expectedCurrentLevel;
    };
    // The level is first reduced by the number of normal levels, and that result is then reduced
    // by the number of bonus images. With 5 levels and 3 bonuses, level 7 becomes 7 mod 5 = 2 and
    // 2 mod 3 = 2, hence "bonus2"; reducing 7 by 3 directly would give "bonus1". With 10 levels 7
    // stays 7, and 7 mod 3 = 1. CurrentLevel keeps the result of the first reduction.
    const std::vector<Case> cases = {
        {10, 3, "Bonus", 7, "bonus1", 7},
        {5, 3, "Bonus", 7, "bonus2", 2},
        {5, 3, "Normal", 7, "level2", 2},
        {5, 3, "", 12, "level2", 2},  // no type: a normal level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedImage + " of level " + std::to_string(c.level));
        // Each image has a different width, so the board tells which one was read.
        std::vector<std::shared_ptr<engine::Sprite>> levels, bonuses;
        // Normal images are 1 to 10 pixels wide and bonus images 20 to 22, so no width occurs in
        // both lists.
        for (int i = 0; i < c.levels; ++i)
            levels.push_back(Image(
                {std::string(static_cast<std::size_t>(i + 1), 'P'), std::string(static_cast<std::size_t>(i + 1), 'E')},
                "level" + std::to_string(i)));
        for (int i = 0; i < c.bonuses; ++i)
            bonuses.push_back(Image({std::string(static_cast<std::size_t>(20 + i), 'P'),
                                     std::string(static_cast<std::size_t>(20 + i), 'E')},
                                    "bonus" + std::to_string(i)));
        config->SetLevelTextures(levels);
        config->SetBonusTextures(bonuses);
        // The type outlives the previous case, so it has to be removed explicitly for the build to
        // start without one.
        if (c.type.empty()) {
            if (contexts->game->hasQorLevelType()) contexts->game->RemoveQorLevelType();
        } else {
            contexts->game->ReplaceQorLevelType(c.type);
        }
        CustomLevelProvider provider(*contexts);
        provider.CreateLevel(c.level);
        // Reads the last character as the index, which works for one digit only: "bonus2" gives 20
        // + 2 = 22 and "level2" gives 1 + 2 = 3. A case that expects image 10 or above would need
        // another way to find the width.
        const int expectedWidth = c.expectedImage.rfind("bonus", 0) == 0 ? 20 + (c.expectedImage.back() - '0')
                                                                         : 1 + (c.expectedImage.back() - '0');
        // The top row is 'P' throughout, so the number of moves equals the width of the chosen
        // image.
        EXPECT_EQ(contexts->game->qorPlayerMoves().Value, expectedWidth);
        EXPECT_EQ(contexts->game->currentLevel().Value, c.expectedCurrentLevel);
        // A build that starts without a type writes "Normal" itself, so later readers find the
        // component present.
        EXPECT_EQ(contexts->game->qorLevelType().Value, c.type.empty() ? "Normal" : c.type);
    }

    // An empty bonus list fails a normal board too: both lists are looked up for every build.
    config->SetBonusTextures({});
    contexts->game->ReplaceQorLevelType("Normal");
    CustomLevelProvider provider(*contexts);
    try {
        provider.CreateLevel(0);
        FAIL() << "an empty bonus list must fail";
    } catch (const std::out_of_range& error) {
        // The message has to name the list, so that a failing build points at the configuration
        // entry to fill in.
        EXPECT_NE(std::string(error.what()).find("BonusTextures"), std::string::npos) << error.what();
    }
}

TEST_F(BoardBuildTest, PerLevelStateIsResetLastSoListenersSeeAWholeBoard) {
    contexts->game->ReplaceColorSelected(5);
    contexts->game->isQorFlagJustCompletedBonusLevel(true);
    contexts->game->isQorWon(true);
    contexts->game->isQorRoundFinished(true);
    contexts->game->ReplaceQorFlipCount(9);
    contexts->gameState->isQorSpread(true);
    contexts->gameState->isQorLevelFinished(true);
    contexts->gameState->isQorSpreadingPrimed(true);

    // Everything starts out false or zero, so the checks below also fail if the listener is never
    // called.
    struct Seen {
        bool bounds = false, moves = false, drag = false, distance = false, typeSet = false;
        int cells = 0;
    } seen;
    auto& group = contexts->game->GetGroup(GameMatcher::CurrentLevel());
    // CurrentLevel serves as the signal that a board is ready. The snapshot is taken inside the
    // callback, because after CreateLevel returns the order in which the components were written
    // can no longer be seen.
    group.OnEntityAdded.Add([&](auto&, GameEntity&, int, ecs::IComponent*) {
        GameContext& game = *contexts->game;
        seen = {game.hasLevelBounds(),
                game.hasQorPlayerMoves(),
                game.hasQorTutorialDrag(),
                game.hasQorCameraDistance(),
                game.hasQorLevelType() && game.qorLevelType().Value == "Normal",
                LiveCells()};
    });

    CustomLevelProvider provider(*contexts);
    provider.CreateLevel(3);  // one level image: content index 3 mod 1 = 0

    EXPECT_TRUE(seen.bounds && seen.moves && seen.drag && seen.distance && seen.typeSet);
    // The fixture's level image has two board rows of three pixels, none of them a hole: 2 x 3 = 6
    // cells.
    EXPECT_EQ(seen.cells, 6);
    GameContext& game = *contexts->game;
    EXPECT_EQ(game.currentLevel().Value, 0);
    EXPECT_EQ(game.colorSelected().Value, 0);
    EXPECT_EQ(game.qorFlipCount().Value, 0);
    EXPECT_FALSE(game.isQorFlagJustCompletedBonusLevel());
    EXPECT_FALSE(game.isQorWon());
    EXPECT_FALSE(game.isQorRoundFinished());
    EXPECT_FALSE(contexts->gameState->isQorSpread());
    EXPECT_FALSE(contexts->gameState->isQorLevelFinished());
    EXPECT_FALSE(contexts->gameState->isQorSpreadingPrimed());
    ASSERT_NE(provider.LevelEntity(), nullptr);
    EXPECT_EQ(provider.LevelEntity()->assetReference().Value, &catalogs->Game.LevelMeshRef);
    // Unlike the cells, the level entity turns automatic release off.
    EXPECT_FALSE(provider.LevelEntity()->assetReference().AutoRelease);
}

TEST_F(BoardBuildTest, TheOldBoardsPositionsAreFreeInTheSameFrame) {
    CustomLevelProvider provider(*contexts);
    provider.CreateLevel(0);
    // This is a copy of the entity list, so it still names the old cells after the group has moved
    // on to the new ones.
    std::vector<GameEntity*> old = contexts->game->GetGroup(GameMatcher::QorGridCell()).GetEntities();
    GameEntity* oldLevel = provider.LevelEntity();

    // The same positions again, before any cleanup has run: no duplicate key in the position index.
    config->SetLevelTextures({Image({"P...", "E1EE"})});
    ASSERT_NO_THROW(provider.CreateLevel(0));
    // The new board has a single row, so the upper row of the old one must read as holes.
    // Positions (0, 0) to (2, 0) occur in both boards.
    EXPECT_EQ(Board(4, 2), (std::vector<std::string>{"....", "_1__"}));
    EXPECT_EQ(LiveCells(), 4);
    for (GameEntity* cell : old) {
        EXPECT_TRUE(cell->isDestroyed());
        // Marking a cell as destroyed is not enough: its grid position must go in the same step,
        // since the position index holds one entity per key and the new cells need those keys at
        // once.
        EXPECT_FALSE(cell->hasQorGridCell());
    }
    EXPECT_TRUE(oldLevel->isDestroyed());
    EXPECT_NE(provider.LevelEntity(), oldLevel);
    EXPECT_EQ(contexts->game->levelBounds().Value.size(), engine::Vector3(3, 0, 0));

    // After the frame's cleanup the old entities are gone and the board stays.
    for (GameEntity* cell : old) cell->Destroy();
    oldLevel->Destroy();
    EXPECT_EQ(LiveCells(), 4);
    // Position (1, 0) belonged to an old cell as well, so this shows that destroying the old
    // entity does not take the new cell out of the index.
    EXPECT_NE(contexts->game->GetEntityWithQorGridCell({1, 0}), nullptr);
}

TEST_F(BoardBuildTest, ABoardWithoutMovesStartsSpreadingAtOnceButAChallengeNever) {
    config->SetLevelTextures({Image({"...", "PE1"})});
    CustomLevelProvider provider(*contexts);
    provider.CreateLevel(0);
    // The top row "..." holds no player pixel, which makes the budget 0. No tap could ever start
    // the spreading, so the build starts it itself.
    EXPECT_EQ(contexts->game->qorPlayerMoves().Value, 0);
    EXPECT_TRUE(contexts->gameState->isQorSpread());

    // A board with moves waits for its taps.
    config->SetLevelTextures({Image({"P..", "PE1"})});
    provider.CreateLevel(0);
    EXPECT_FALSE(contexts->gameState->isQorSpread());

    config->SetChallengeTextures({Image({"...", "112"})});
    // Both values are set against the expected outcome first: the challenge build has to clear the
    // spreading flag, and it must not bring the move counter back, although its top row is empty
    // too.
    contexts->gameState->isQorSpread(true);
    contexts->game->RemoveQorPlayerMoves();
    provider.CreateChallenge(0);
    EXPECT_FALSE(contexts->gameState->isQorSpread());
    EXPECT_FALSE(contexts->game->hasQorPlayerMoves());
}

TEST_F(BoardBuildTest, ChallengeBoardsNumberColoursByFirstAppearance) {
    // Bottom row first in scan order: enemy 3 ('4') appears before enemy 1 ('2').
    config->SetChallengeTextures({Image({"3.P3.", "2P2E.", "4x224"}, "challenge0")});
    contexts->game->ReplaceColorSelected(7);
    contexts->game->SetLevelHint(2);
    CustomLevelProvider provider(*contexts);
    provider.Initialize();
    EXPECT_EQ(contexts->game->challengeCount().Value, 1);
    provider.CreateChallenge(4);  // not reduced: CurrentLevel keeps 4

    GameContext& game = *contexts->game;
    // Only enemy pixels become cells here; player, empty, grey and black pixels leave gaps. The
    // bottom row "4x224" numbers '4' as 0 and '2' as 1, and the row above reuses 1 for its '2'
    // pixels. The enemy '3' occurs only in the top row and so gets no number.
    const std::map<std::pair<int, int>, int> expected = {{{0, 0}, 0}, {{2, 0}, 1}, {{3, 0}, 1},
                                                         {{4, 0}, 0}, {{0, 1}, 1}, {{2, 1}, 1}};
    EXPECT_EQ(LiveCells(), static_cast<int>(expected.size()));
    for (const auto& [position, value] : expected) {
        GameEntity* cell = game.GetEntityWithQorGridCell({position.first, position.second});
        ASSERT_NE(cell, nullptr) << position.first << "," << position.second;
        const auto& occupation = cell->vandrelOccupation();
        EXPECT_EQ(occupation.Value, value);
        EXPECT_EQ(occupation.Source, nullptr);
        EXPECT_FALSE(occupation.TriggerWave);
        EXPECT_EQ(occupation.Delay, 0.0f);
        EXPECT_EQ(occupation.OldValue, 0);
        EXPECT_EQ(occupation.NextTrigger, 0);
        EXPECT_FALSE(occupation.Cancel);
        EXPECT_FALSE(cell->hasQorOccupation());
    }
    EXPECT_EQ(game.qorLevelType().Value, "Challenge");
    EXPECT_EQ(game.currentLevel().Value, 4);
    EXPECT_FALSE(game.hasLevelHint());
    EXPECT_EQ(game.colorSelected().Value, 7);  // a challenge board leaves the colour alone
    EXPECT_FALSE(game.hasQorTutorialDrag());
    EXPECT_TRUE(game.hasLevelBounds());
}

TEST_F(BoardBuildTest, ChallengeBudgetCountsTopRowPixelsThatAreNotBlack) {
    struct Case {
        const char* topRow;
        int moves;
        int selected;  // -1: ColorSelected untouched
    };
    const std::vector<Case> cases = {
        {"3.P3.", 3, 2},   // leftmost is enemy 2 (yellow)
        {"P.222", 4, -1},  // leftmost is the player colour
        {".2222", 4, -1},  // leftmost is black
        {"x2...", 2, -1},  // leftmost matches no enemy
        {"N....", 1, 0},   // leftmost matches enemies 0 and 3: the first wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topRow);
        config->SetChallengeTextures({Image({c.topRow, "11111"})});
        // -1 is no enemy index, so finding it afterwards proves that the call wrote nothing.
        contexts->game->ReplaceColorSelected(-1);
        CustomLevelProvider provider(*contexts);
        GameEntity* challenge = contexts->game->CreateEntity();
        // The move budget goes onto the entity passed in, while the selected colour goes to the
        // game context. With a single challenge image, index 3 still finds one.
        provider.InitializeChallenge(*challenge, 3);
        EXPECT_EQ(challenge->challengeType().Value, "Moves");
        EXPECT_EQ(challenge->challengeMoves().Value, c.moves);
        EXPECT_EQ(contexts->game->colorSelected().Value, c.selected);
    }
}

TEST_F(BoardBuildTest, IndexesIntoConfigurationListsAreChecked) {
    // An occupant without a colour: enemy 3 with only four occupant colours.
    config->SetOccupationColors({Player, Red, Blue, Yellow});
    config->SetLevelTextures({Image({"P.", "4E"})});
    CustomLevelProvider provider(*contexts);
    try {
        provider.CreateLevel(0);
        FAIL() << "an occupant without a colour must fail";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("OccupationColors"), std::string::npos) << error.what();
    }
    EXPECT_EQ(LiveCells(), 0);  // nothing half-built

    config->SetChallengeTextures({});
    GameEntity* challenge = contexts->game->CreateEntity();
    // An empty list has to be caught before the index is reduced, since a remainder by zero is
    // undefined.
    EXPECT_THROW(provider.CreateChallenge(0), std::out_of_range);
    EXPECT_THROW(provider.InitializeChallenge(*challenge, 0), std::out_of_range);
    EXPECT_THROW(provider.CreateLevel(-1), std::out_of_range);

    // Without the board camera nothing is built.
    config->SetOccupationColors({Player, Red, Blue, Yellow, DarkRed});
    // The fifth colour has to be back before this step: std::out_of_range derives from
    // std::logic_error, so a failed colour lookup would satisfy the expectation below as well.
    contexts->game->RemoveCamera();
    EXPECT_THROW(provider.CreateLevel(0), std::logic_error);
    EXPECT_EQ(LiveCells(), 0);
}

}  // namespace corvane::board_test
