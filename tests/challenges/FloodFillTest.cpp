#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Transform.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/input/PointerInput.hpp"
#include "model/game/GameMatcher.hpp"
#include "playcells/PlayFixture.hpp"
#include "puzzle/challenges/ChallengeMovesFeature.hpp"
#include "puzzle/challenges/CheckCompleteSystem.hpp"
#include "puzzle/challenges/ChallengePrefabs.hpp"
#include "puzzle/challenges/ColorSelectorFeature.hpp"
#include "puzzle/challenges/SpreadSystem.hpp"
#include "puzzle/challenges/qor/ColorSelection.hpp"
#include "puzzle/challenges/qor/ColorSelector.hpp"

namespace corvane::play_test {
namespace {

// A challenge board of the game's cells with the wave, the win check and the moves rule; taps go through the
// pointer as on a device. Challenge images: the top row counts the moves, then rows of colours '1' (red) and
// '2' (blue); the cells number their colours by first appearance.
class FloodFill : public PlayFixture {
protected:
    void StartChallenge(const std::vector<std::string>& image, int moves, bool withPalette = false) {
        root = std::make_shared<Feature>();
        if (withPalette) root->Add(std::make_shared<ColorSelectorFeature>(*contexts));
        root->Add(std::make_shared<Qor::SkinFeature>(*contexts));
        root->Add(std::make_shared<ChallengeMovesStartSystem>(*contexts));
        root->Add(std::make_shared<ChallengeMovesSystem>(*contexts));
        root->Add(std::make_shared<SpreadSystem>(*contexts));
        root->Add(std::make_shared<Vandrel::CheckCompleteSystem>(*contexts));
        root->Add(std::make_shared<AddViewFromAssetReferenceSystem>(*contexts));
        root->Add(std::make_shared<AppEventSystems>(*contexts));
        root->Add(std::make_shared<GameStateEventSystems>(*contexts));
        root->Add(std::make_shared<GameEventSystems>(*contexts));
        root->Add(std::make_shared<GameCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
        engine::GameObject::Create("Systems")->AddComponent<SystemsRunner>().step = [this] {
            root->Execute();
            root->Cleanup();
        };
        config->data.SetLevelTextures({Image(image)});
        config->data.SetChallengeTextures({Image(image)});
        provider = std::make_unique<CustomLevelProvider>(*contexts);
        GameEntity* challenge = contexts->game->CreateEntity();
        challenge->AddChallengeLevel(0, ChallengeDifficulty::Normal);
        challenge->AddChallengeType("Moves");
        challenge->AddChallengeMoves(moves);
        contexts->game->ReplaceLevelType("Challenge");
        provider->CreateChallenge(0);
        Frame();
    }
    GameContext& Game() const { return *contexts->game; }
    int ColorAt(int x, int y) const { return Cell(x, y)->vandrelOccupation().Value; }
    bool Spreading() const { return !Game().GetGroup(GameMatcher::VandrelSpreading()).GetEntities().empty(); }
    void Settle() {
        for (int i = 0; i < 500 && Spreading(); ++i) Frame();
        ASSERT_FALSE(Spreading());
    }
    void Pick(int color) { Game().ReplaceColorSelected(color); }
};

TEST_F(FloodFill, ATapRecoloursExactlyTheSideConnectedRegionRingByRing) {
    // Rows from the bottom: "1111", "2121", "1.21"; red is colour 0 (seen first), blue 1. The red region of
    // (0,0) is the bottom row, (1,1), (3,1) and (3,2); the red (0,2) touches it only at a corner.
    StartChallenge({"PPPP", "1.21", "2121", "1111"}, 4);
    Settle();
    ASSERT_EQ(ColorAt(0, 0), 0);
    Pick(1);
    Tap(0, 0);
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 3);
    // The whole wave is written at once; the rings wait 0.1 s plus one flip time (0.3 s) more each.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {3, 2}})
        EXPECT_EQ(ColorAt(x, y), 1) << x << "," << y;
    EXPECT_EQ(ColorAt(0, 2), 0);
    EXPECT_EQ(ColorAt(0, 1), 1);
    EXPECT_EQ(ColorAt(2, 2), 1);
    EXPECT_FLOAT_EQ(Cell(1, 0)->vandrelOccupation().Delay, 0.4f);
    EXPECT_FLOAT_EQ(Cell(2, 0)->vandrelOccupation().Delay, 0.7f);
    EXPECT_FLOAT_EQ(Cell(1, 1)->vandrelOccupation().Delay, 0.7f);
    EXPECT_FLOAT_EQ(Cell(3, 0)->vandrelOccupation().Delay, 1.0f);
    EXPECT_EQ(Cell(1, 1)->vandrelOccupation().Source, Cell(1, 0));
    EXPECT_TRUE(Spreading());
    // The views show the new colour only after their ring's delay.
    Wait(0.3f);
    EXPECT_EQ(View(0, 0)->occupant(), 1);
    Settle();
    EXPECT_FALSE(Game().isChallengeMoveInProgress());
    EXPECT_FALSE(Game().isLevelComplete());
}

TEST_F(FloodFill, TapsAreIgnoredOnTheSameColourWithoutMovesAndWhileTwoColoursSpread) {
    // Rows from the bottom: "2.1", "1.2"; blue is colour 0 (seen first), red 1. The two bottom cells are
    // regions of their own, kept apart by the hole.
    StartChallenge({"PPP", "1.2", "2.1"}, 3);
    Settle();
    Pick(ColorAt(0, 0));
    Tap(0, 0);
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 3);
    EXPECT_FALSE(Spreading());

    // Two waves of two colours running: the third tap waits.
    Pick(1);
    Tap(0, 0);
    Pick(0);
    Tap(2, 0);
    ASSERT_EQ(Game().challengeRemainingMoves().Value, 1);
    std::set<int> spreading;
    for (GameEntity* cell : Game().GetGroup(GameMatcher::VandrelSpreading()).GetEntities())
        spreading.insert(cell->vandrelOccupation().Value);
    ASSERT_EQ(spreading.size(), 2u);
    Pick(1);
    Tap(2, 1);
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 1);
    Settle();

    Game().ReplaceChallengeRemainingMoves(0);
    Frame();
    const int before = ColorAt(0, 1);
    Pick(before == 0 ? 1 : 0);
    Tap(0, 1);
    EXPECT_EQ(ColorAt(0, 1), before);
}

TEST_F(FloodFill, ATapOnARecolouringCellTakesOverOnlyThePendingCellsDueLater) {
    // A long red row with a blue cell near its end: the first wave recolours the reds before it blue from the
    // left; a red tap on the second cell while that wave still runs takes back the cells whose blue is not yet
    // shown.
    StartChallenge({"PPPPPPP", "1111121"}, 3);
    Settle();
    Pick(1);
    Tap(0, 0);
    Frame(3);
    ASSERT_TRUE(Cell(1, 0)->isVandrelSpreading());
    Pick(0);
    Tap(1, 0);
    EXPECT_EQ(ColorAt(1, 0), 0);
    for (int x = 2; x < 5; ++x) EXPECT_EQ(ColorAt(x, 0), 0) << x;
    // The tapped cell's own drop and the blue end of the row were never pending behind the new wave.
    EXPECT_EQ(ColorAt(0, 0), 1);
    EXPECT_EQ(ColorAt(5, 0), 1);
    EXPECT_EQ(ColorAt(6, 0), 0);
    EXPECT_TRUE(Cell(2, 0)->vandrelOccupation().Cancel);
    Settle();
    for (int x = 1; x < 5; ++x) EXPECT_EQ(View(x, 0)->occupant(), 0) << x;
}

TEST_F(FloodFill, AOneColourBoardIsWonWithoutAMoveAfterTheHeightDelay) {
    StartChallenge({"PP", "11", "11"}, 3);
    EXPECT_TRUE(Game().isQorRoundFinished());
    EXPECT_TRUE(contexts->gameState->isQorLevelFinished());
    EXPECT_FALSE(Game().isLevelComplete());
    Wait(0.1f * Game().levelBounds().Value.size().y + 0.1f);
    EXPECT_TRUE(Game().isLevelComplete());
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 3);
}

TEST_F(FloodFill, AWinningLastMoveWinsAndALosingOneFails) {
    StartChallenge({"P.", "12"}, 1);
    Settle();
    Pick(ColorAt(1, 0));
    Tap(0, 0);
    ASSERT_EQ(Game().challengeRemainingMoves().Value, 0);
    Wait(1.0f);
    EXPECT_TRUE(Game().isLevelComplete());
    EXPECT_FALSE(Game().isLevelFailed());
    EXPECT_FALSE(Game().isChallengeMoveInProgress());

    TearDown();
    SetUp();
    StartChallenge({"P..", "121"}, 1);
    Settle();
    Pick(1);
    Tap(0, 0);
    Wait(1.0f);
    EXPECT_TRUE(Game().isLevelFailed());
    EXPECT_FALSE(Game().isLevelComplete());
}

TEST_F(FloodFill, ThePaletteShowsTheBoardsColoursInOrderOfFirstAppearanceUnderTheBoard) {
    ChallengePrefabs::Register();
    const nlohmann::json catalog = {
        {"assets",
         {{{"address", "Game/Cell"}, {"name", "Cell"}, {"kind", "prefab"}},
          {{"address", "Game/LevelMesh"}, {"name", "LevelMesh"}, {"kind", "prefab"}},
          {{"address", "ColorSelector/ColorSelector"}, {"name", "ColorSelector"}, {"kind", "prefab"}}}},
    };
    ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, "."));
    const nlohmann::json references = {
        {"Game", {{"CellRef", "Game/Cell"}, {"LevelMeshRef", "Game/LevelMesh"}}},
        {"ColorSelector", {{"ColorSelectorRef", "ColorSelector/ColorSelector"}}},
    };
    catalogs->Read(references);
    StartChallenge({"PPP.", "2112", "1212"}, 3, true);
    Frame(3);
    GameEntity* palette = nullptr;
    for (GameEntity* e : Game().GetGroup(GameMatcher::AssetReference()).GetEntities())
        if (e->hasView() && dynamic_cast<Qor::ColorSelector*>(e->view().Value)) palette = e;
    ASSERT_NE(palette, nullptr);
    auto* selector = dynamic_cast<Qor::ColorSelector*>(palette->view().Value);
    // Rows are read bottom up: the first cell is (0,0) of the last text row.
    ASSERT_EQ(selector->swatches().size(), 2u);
    EXPECT_EQ(selector->swatches()[0]->color(), ColorAt(0, 0));
    const engine::Vector3 at = selector->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    EXPECT_FLOAT_EQ(at.y, -1.7f);
    EXPECT_FLOAT_EQ(at.z, -6.0f);

    // A tap on a swatch picks its colour, and the picked swatch grows while the other shrinks.
    Qor::ColorSelection* other = selector->swatches()[1];
    engine::PointerEventData click;
    other->OnPointerClick(click);
    EXPECT_EQ(Game().colorSelected().Value, other->color());
    Wait(0.6f);
    EXPECT_FLOAT_EQ(other->Mesh->transform().localScale().x, Qor::ColorSelection::SelectedScale);
    EXPECT_FLOAT_EQ(selector->swatches()[0]->Mesh->transform().localScale().x, Qor::ColorSelection::OtherScale);

    // A normal level shows no palette.
    config->data.SetLevelTextures({Image({"P.", "E1"})});
    config->data.SetBonusTextures({Image({"P.", "E1"})});
    Game().ReplaceLevelType("Normal");
    provider->CreateLevel(0);
    Frame();
    EXPECT_TRUE(selector->swatches().empty());
}

TEST_F(FloodFill, ARecolouredCellShowsOneFreshBlockAndLaterRecoloursBuildNoObjects) {
    // Rows from the bottom: "2.1", "1.2". The left column recolours at every tap; the right one, kept apart by
    // the hole, keeps the board from ever being one colour.
    StartChallenge({"PPP", "1.2", "2.1"}, 3);
    Settle();
    Qor::CellView& view = *View(0, 0);
    const engine::Transform& shape = *view.transform().Find(Qor::CellView::BlockTemplateName);
    std::size_t objects = 0;
    for (int tap = 0; tap < 6; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        Game().ReplaceChallengeRemainingMoves(3);
        const int color = 1 - ColorAt(0, 0);
        Pick(color);
        Tap(0, 0);
        Settle();
        Wait(0.4f);  // the old block's time is over
        // One block shows, in the new colour, shaped as the template whatever the dropped one went through.
        ASSERT_NE(view.block(), nullptr);
        EXPECT_EQ(view.rotator()->gameObject().GetComponentsInChildren<engine::MeshRenderer>().size(), 1u);
        EXPECT_EQ(view.block()->transform().localScale(), shape.localScale());
        EXPECT_EQ(view.block()->GetComponent<engine::MeshRenderer>()->ResolvedColor(),
                  config->data.OccupationColors()[static_cast<std::size_t>(color)]);
        // Nothing of the old blocks is left standing at the scene root.
        int rootBlocks = 0;
        for (engine::GameObject* object : engine::GameObject::All())
            if (object->transform().parent() == nullptr && object->name() == shape.gameObject().name() &&
                object->activeInHierarchy())
                ++rootBlocks;
        EXPECT_EQ(rootBlocks, 0);
        if (tap == 1) objects = engine::GameObject::All().size();
        if (tap > 1) {
            EXPECT_EQ(engine::GameObject::All().size(), objects);
        }
    }
}

}  // namespace
}  // namespace corvane::play_test
