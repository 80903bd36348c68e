#include <cmath>

#include "PlayFixture.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "model/types/ImpactFeedback.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "tween/AnimationCurve.hpp"

namespace corvane::play_test {

namespace {

class CellLookTest : public PlayFixture {
public:
    engine::Color BlockColor(int x, int y) const {
        const auto* renderer = View(x, y)->block()->GetComponent<engine::MeshRenderer>();
        return renderer->propertyBlock().GetColor("_BaseColor");
    }
    const engine::Mesh* BlockMesh(int x, int y) const {
        return View(x, y)->block()->GetComponent<engine::MeshFilter>()->sharedMesh().get();
    }
    static constexpr const char* DefaultSkinId = "Placeable.Default";
    // A block skin of the configuration's occupant colours, plain textures and the default mesh.
    std::shared_ptr<Qor::PlaceableSkinData> MakeDefaultSkin() const {
        auto record = std::make_shared<Qor::PlaceableSkinData>();
        record->Colors = config->OccupationColors();
        record->Textures.assign(record->Colors.size(), nullptr);
        record->Mesh.assign(record->Colors.size(), nullptr);
        return record;
    }
    // The skin entity of that skin, made on first use (the fixture ships no skin catalogue).
    GameEntity* DefaultSkin() const {
        GameEntity* skin = contexts->game->GetEntityWithSkinId(DefaultSkinId);
        if (skin == nullptr) {
            skin = contexts->game->CreateEntity();
            skin->AddSkinId(DefaultSkinId);
            skin->AddSkinData(MakeDefaultSkin());
        }
        return skin;
    }
};

void ExpectColor(engine::Color actual, engine::Color expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

std::shared_ptr<engine::Mesh> NamedMesh(const char* name) {
    auto mesh = ScriptableQorConfig::MakeCube(name);
    return mesh;
}

}  // namespace

TEST_F(CellLookTest, AClaimedBlockRollsOverTheSharedEdgeInOneAndAHalfFlipTimes) {
    struct Case {
        const char* name;
        int dx, dy;            // where the claiming neighbour sits
        engine::Vector3 turn;  // the rotator's end angles
        int flips;             // QorFlipCount when the cell is claimed
        float flipTime;        // what that count gives with a linear curve from 0 to 1 over 0..1
    };
    const std::vector<Case> cases = {
        {"from the left", -1, 0, {0, -180, 0}, 0, 0.3f},
        {"from the right", 1, 0, {0, 180, 0}, 0, 0.3f},
        {"from below", 0, -1, {180, 0, 0}, 0, 0.3f},
        {"from above", 0, 1, {-180, 0, 0}, 0, 0.3f},
        {"after five flips the flips are quicker", -1, 0, {0, -180, 0}, 5, 0.15f},
        {"after twenty flips the curve's end holds", 0, -1, {180, 0, 0}, 20, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        config->data.SetFlipCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
        Start({"P..", "EEE", "EEE", "EEE"});
        contexts->game->ReplaceQorFlipCount(c.flips);
        GameEntity* source = Cell(1 + c.dx, 1 + c.dy);
        source->ReplaceQorOccupation(0, nullptr);
        Wait(0.4f);
        Cell(1, 1)->ReplaceQorOccupation(0, source);
        Frame();

        Qor::CellView* view = View(1, 1);
        EXPECT_EQ(view->rotator()->localPosition(), engine::Vector3(c.dx * 0.5f, c.dy * 0.5f, 0.0f));
        const float duration = 1.5f * c.flipTime;
        if (duration > 0.1f) {
            // Barely started: the block still sits near the neighbour's cell.
            ExpectNear(view->block()->transform().position(), {1.0f + c.dx, 1.0f + c.dy, 0.0f}, 0.15f);
            // Halfway the block is up on its edge, on the camera's side of the board.
            Wait(duration / 2.0f - 0.02f);
            EXPECT_LT(view->block()->transform().position().z, -0.4f);
            Wait(duration / 2.0f - 0.04f);
            EXPECT_TRUE(view->spawnSequence().IsActive());
            EXPECT_FALSE(view->waveSequence().IsActive());
        }
        Wait(0.06f);
        EXPECT_FALSE(view->spawnSequence().IsActive());
        EXPECT_GT(
            std::abs(engine::Quaternion::Dot(view->rotator()->localRotation(), engine::Quaternion::Euler(c.turn))),
            0.9999f);
        // Over the edge and onto this cell, and breathing from then on.
        ExpectNear(view->block()->transform().position(), {1.0f, 1.0f, 0.0f}, 1e-3f);
        EXPECT_TRUE(view->waveSequence().IsActive());
    }
}

TEST_F(CellLookTest, TheEndSweepWhitensRowByRowFromTheBottom) {
    // Six rows of red in one column.
    Start({"P", "1", "1", "1", "1", "1", "1"});
    Frame(2);
    EXPECT_TRUE(View(0, 5)->spawnSequence().IsActive());
    contexts->game->isQorRoundFinished(true);
    Frame();
    // The drops still running are finished at once.
    for (int y = 0; y < 6; ++y) EXPECT_EQ(View(0, y)->rotator()->localPosition(), engine::Vector3::zero());

    std::vector<float> whiteAt(6, -1.0f);
    float elapsed = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        for (int y = 0; y < 6; ++y) {
            const engine::Color c = BlockColor(0, y);
            if (whiteAt[static_cast<std::size_t>(y)] < 0 && c.r > 0.999f && c.g > 0.999f && c.b > 0.999f)
                whiteAt[static_cast<std::size_t>(y)] = elapsed;
        }
        Frame();
        elapsed += 0.02f;
    }
    for (int y = 0; y < 6; ++y) {
        SCOPED_TRACE(testing::Message() << "row " << y);
        // Row y waits y x 0.1 s, then blends to white over 0.2 s: row 5 starts at 0.5 s.
        EXPECT_NEAR(whiteAt[static_cast<std::size_t>(y)], y * 0.1f + 0.2f, 0.03f);
        ExpectColor(BlockColor(0, y), RedBlock);
    }
    int light = 0;
    for (AppEntity* entity : contexts->app->GetEntities())
        if (entity->hasTapticImpactFeedback() && entity->tapticImpactFeedback().Value == ImpactFeedback::Light) ++light;
    EXPECT_EQ(light, 6);
}

TEST_F(CellLookTest, TheCellsOfARowSweepTogetherAndACellGoneLeavesTheOthersSweeping) {
    // Two columns of red, four rows (the player's block above them).
    Start({"P.", "11", "11", "11", "11"});
    Frame(2);
    contexts->game->isQorRoundFinished(true);
    Frame();
    // Row 1 is blending (it began at 0.1 s) and row 2 has not begun (it waits 0.2 s) when the left cells of
    // both rows go.
    Frame(6);
    Cell(0, 1)->isDestroyed(true);
    Cell(0, 2)->isDestroyed(true);
    std::vector<std::pair<int, int>> kept = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 3}, {1, 3}};
    std::vector<Qor::CellView*> views;
    for (const auto& [x, y] : kept) views.push_back(View(x, y));
    std::vector<float> whiteAt(kept.size(), -1.0f);
    float elapsed = 0.12f;
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        elapsed += 0.02f;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const engine::Color c =
                views[i]->block()->GetComponent<engine::MeshRenderer>()->propertyBlock().GetColor("_BaseColor");
            if (whiteAt[i] < 0 && c.r > 0.999f && c.g > 0.999f && c.b > 0.999f) whiteAt[i] = elapsed;
        }
    }
    EXPECT_EQ(View(0, 1), nullptr);
    EXPECT_EQ(View(0, 2), nullptr);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto [x, y] = kept[i];
        SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
        EXPECT_NEAR(whiteAt[i], static_cast<float>(y) * 0.1f + 0.2f, 0.03f);
        ExpectColor(BlockColor(x, y), RedBlock);
    }
    // Both cells of a row whiten in the same frame.
    EXPECT_EQ(whiteAt[0], whiteAt[1]);
    EXPECT_EQ(whiteAt[4], whiteAt[5]);
}

TEST_F(CellLookTest, BlocksTakeTheirLookFromTheSelectedSkin) {
    Start({"P..", "12E"});
    // The default skin carries the configuration's occupant colours.
    ExpectColor(BlockColor(0, 0), RedBlock);
    ExpectColor(BlockColor(1, 0), BlueBlock);
    EXPECT_EQ(View(2, 0)->block(), nullptr);

    // Another skin is selected: the blocks change to its colours, textures and meshes.
    auto meshes = std::vector<std::shared_ptr<engine::Mesh>>{NamedMesh("m0"), NamedMesh("m1"), NamedMesh("m2")};
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    auto other = std::make_shared<Qor::PlaceableSkinData>();
    other->Colors = {engine::Color(0.1f, 0.1f, 0.1f), engine::Color(0.5f, 0.4f, 0.3f), engine::Color(0.3f, 0.4f, 0.5f)};
    other->Textures = {nullptr, texture, nullptr};
    other->Mesh = meshes;
    GameEntity* skin = contexts->game->CreateEntity();
    skin->AddSkinId("Other");
    skin->AddSkinData(other);
    if (DefaultSkin()->hasSkinSelected()) DefaultSkin()->RemoveSkinSelected();
    skin->AddSkinSelected("Placeable", "Other", "Test");
    Frame();
    ExpectColor(BlockColor(0, 0), other->Colors[1]);
    ExpectColor(BlockColor(1, 0), other->Colors[2]);
    EXPECT_EQ(View(0, 0)->block()->GetComponent<engine::MeshRenderer>()->ResolvedTexture(), texture.get());
    EXPECT_EQ(BlockMesh(0, 0), meshes[1].get());
    EXPECT_EQ(BlockMesh(1, 0), meshes[2].get());

    // A skin of another kind leaves the blocks alone.
    skin->ReplaceSkinSelected("Environment", "Other", "Test");
    Frame();
    ExpectColor(BlockColor(0, 0), other->Colors[1]);

    // A block placed now takes the selected skin too.
    skin->ReplaceSkinSelected("Placeable", "Other", "Test");
    Frame();
    Tap(2, 0);
    ExpectColor(BlockColor(2, 0), other->Colors[0]);
    EXPECT_EQ(BlockMesh(2, 0), meshes[0].get());
}

TEST_F(CellLookTest, AnOccupantWithoutASkinMeshUsesTheDefaultMesh) {
    for (bool configured : {true, false}) {
        SCOPED_TRACE(configured ? "the configuration's DefaultMesh" : "no DefaultMesh: the unit cube");
        TearDown();
        SetUp();
        auto configMesh = NamedMesh("configured");
        config->defaultMesh = configured ? configMesh.get() : nullptr;
        auto skinMesh = NamedMesh("skin");
        auto record = MakeDefaultSkin();
        record->Mesh = {nullptr, skinMesh, nullptr};
        Start({"P..", "12E"});
        DefaultSkin()->ReplaceSkinData(record);
        DefaultSkin()->ReplaceSkinSelected("Placeable", DefaultSkinId, "Test");
        Frame();

        EXPECT_EQ(BlockMesh(0, 0), skinMesh.get());
        const engine::Mesh* fallback = configured ? configMesh.get() : Qor::CellView::FallbackMesh().get();
        EXPECT_EQ(BlockMesh(1, 0), fallback);
        if (!configured) {
            // The cube is one unit wide, centred on the cell.
            EXPECT_EQ(fallback->bounds().size(), engine::Vector3::one());
            EXPECT_EQ(fallback->bounds().center, engine::Vector3::zero());
        }
    }
}

TEST_F(CellLookTest, ASkinShorterThanTheOccupantsKeepsTheLookItHas) {
    Start({"P..", "12E"});
    auto shortSkin = std::make_shared<Qor::PlaceableSkinData>();
    shortSkin->Colors = {engine::Color(0.1f, 0.1f, 0.1f), engine::Color(0.5f, 0.4f, 0.3f)};
    DefaultSkin()->ReplaceSkinData(shortSkin);
    DefaultSkin()->ReplaceSkinSelected("Placeable", DefaultSkinId, "Test");
    Frame();
    ExpectColor(BlockColor(0, 0), shortSkin->Colors[1]);
    ExpectColor(BlockColor(1, 0), BlueBlock);
    EXPECT_EQ(BlockMesh(1, 0), Qor::CellView::FallbackMesh().get());
}

TEST_F(CellLookTest, ANewBoardEndsTheOldViewsWithTheirAnimationsAndListeners) {
    Start({"PP.", "1E2", "EEE"});
    Tap(1, 1);
    std::vector<engine::ObjectRef<engine::GameObject>> oldViews;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) oldViews.emplace_back(&View(x, y)->gameObject());

    provider->CreateLevel(0);  // mid-drop
    Frame(2);
    for (const auto& view : oldViews) EXPECT_FALSE(view) << "the old cell's object is gone";
    int spreadListeners = 0;
    for (GameStateEntity* entity : contexts->gameState->GetEntities())
        if (entity->hasQorAnySpreadListener()) ++spreadListeners;
    EXPECT_EQ(spreadListeners, 6);

    // Events of the new board reach only live views.
    contexts->gameState->isQorSpread(true);
    contexts->game->isQorRoundFinished(true);
    Wait(1.0f);
    EXPECT_TRUE(View(0, 1)->waveSequence().IsActive());
}

TEST_F(CellLookTest, AChallengeCellFlashesAndStretchesWhenTheLevelIsComplete) {
    for (bool challenge : {true, false}) {
        SCOPED_TRACE(challenge ? "a challenge level" : "a normal level: nothing happens");
        TearDown();
        SetUp();
        if (challenge) contexts->game->ReplaceLevelType("Challenge");
        Start({"P.", "1E", "EE", "1E"});  // red blocks in rows 0 and 2
        Wait(0.4f);
        contexts->game->isLevelComplete(true);
        Frame();
        for (int y : {0, 2}) EXPECT_FLOAT_EQ(View(0, y)->transform().localScale().z, 1.0f);
        // Row 0 starts after 1.5 s, row 2 after 1.6 s; each stretches to depth 3 over 0.2 s and back.
        Wait(1.5f + 0.2f - 0.02f);
        const float row0 = View(0, 0)->transform().localScale().z;
        const float row2 = View(0, 2)->transform().localScale().z;
        if (challenge) {
            EXPECT_NEAR(row0, 3.0f, 0.05f);
            EXPECT_GT(row2, 1.5f);
            EXPECT_LT(row2, row0);
            // On the way to 0.8 of white.
            const engine::Color c = BlockColor(0, 0);
            EXPECT_NEAR(c.g, RedBlock.g + (1 - RedBlock.g) * 0.8f, 0.05f);
        } else {
            EXPECT_FLOAT_EQ(row0, 1.0f);
            EXPECT_FLOAT_EQ(row2, 1.0f);
        }
        Wait(0.4f);
        for (int y : {0, 2}) {
            EXPECT_NEAR(View(0, y)->transform().localScale().z, 1.0f, 1e-4f);
            ExpectColor(BlockColor(0, y), RedBlock, 1e-4f);
        }
    }
}

}  // namespace corvane::play_test
