#include "HudFixture.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/Renderer.hpp"
#include "puzzle/hud/LevelBackgroundView.hpp"

namespace corvane::playhud_test {

namespace {

class LevelBackgroundViewTest : public HudFixture {
protected:
    Qor::LevelBackgroundView* Background(int width, int height) {
        Board(width, height);
        // The set-up's own events are delivered first, so only what the view does is seen.
        Frame();
        level = Request(catalogs->Game.LevelMeshRef);
        Frame();
        return ViewOf<Qor::LevelBackgroundView>(level);
    }

    // An environment skin with its own materials and an environment template that records its calls.
    std::shared_ptr<Qor::EnvironmentSkinData> Environment(const std::string& id, bool withTemplate = true) {
        auto skin = std::make_shared<Qor::EnvironmentSkinData>();
        skin->GroundMaterial = std::make_shared<engine::Material>("Ground " + id);
        skin->GridMaterial = std::make_shared<engine::Material>("Grid " + id);
        if (withTemplate) {
            if (templates == nullptr) {
                templates = engine::GameObject::Create("Environment templates");
                templates->SetActive(false);
            }
            engine::GameObject* object = engine::GameObject::Create("Environment " + id);
            object->transform().SetParent(&templates->transform(), false);
            object->AddComponent<TestEnvironment>().id = id;
            skin->EnvironmentView = object;
        }
        return skin;
    }

    GameEntity* level = nullptr;
    engine::GameObject* templates = nullptr;
};

}  // namespace

TEST_F(LevelBackgroundViewTest, TheGroundFitsTheBoardAndTheGridFallsBetweenTheCells) {
    struct Case {
        int width, height;
        engine::Vector3 position;
        engine::Vector3 grid;
    };
    const std::vector<Case> cases = {
        {6, 8, {-97.0f, -96.0f, -0.7f}, {100.5f, 100.5f, 0.99f}},
        {3, 4, {-98.5f, -98.0f, -0.7f}, {100.0f, 100.5f, 0.99f}},
        {5, 7, {-97.5f, -96.5f, -0.7f}, {100.0f, 100.0f, 0.99f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        for (GameEntity* cell : game().GetGroup(GameMatcher::QorGridCell()).GetEntities()) cell->Destroy();
        Qor::LevelBackgroundView* view = Background(c.width, c.height);
        ASSERT_NE(view, nullptr);
        // A full board: only the fixed part of the ground, its pit exactly the board's size.
        ASSERT_NE(view->meshFilter->sharedMesh(), nullptr);
        EXPECT_EQ(view->meshFilter->sharedMesh()->vertexCount(), 28);
        ExpectNear(view->transform().position(), c.position);
        ExpectNear(view->GridQuad->transform().localPosition(), c.grid);
        // The grid's lines cover the board's cells and no more: from half a cell before the first to half a cell
        // after the last, whatever the parity.
        const engine::Bounds lines = view->GridRenderer->bounds();
        EXPECT_NEAR(lines.min().x, -0.5f, 0.03f);
        EXPECT_NEAR(lines.min().y, -0.5f, 0.03f);
        EXPECT_NEAR(lines.max().x, c.width + 0.5f, 0.03f);
        EXPECT_NEAR(lines.max().y, c.height + 0.5f, 0.03f);
        // The copy drives its own parts, never the template's.
        EXPECT_TRUE(view->GridQuad->transform().IsChildOf(view->transform()));
        EXPECT_EQ(view->meshFilter->GetComponent<Qor::LevelBackgroundView>(), view);
        level->isDestroyed(true);
        Frame();
    }
}

TEST_F(LevelBackgroundViewTest, TheGroundIsBuiltFromTheBoardsCells) {
    // 3 x 3 cells without the middle one: the hole is covered, with a wall towards each of its four neighbours.
    Board(2, 2);
    game().GetEntityWithQorGridCell(engine::Vector2Int(1, 1))->Destroy();
    Frame();
    level = Request(catalogs->Game.LevelMeshRef);
    Frame();
    auto* view = ViewOf<Qor::LevelBackgroundView>(level);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->meshFilter->sharedMesh()->vertexCount(), 28 + 20);
}

TEST_F(LevelBackgroundViewTest, WithoutAnEnvironmentSkinTheTemplateMaterialsStay) {
    // A block skin alone is no environment.
    Skin("blocks", std::make_shared<Qor::PlaceableSkinData>(), true);
    Qor::LevelBackgroundView* view = Background(2, 2);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GroundRenderer->sharedMaterial(), nullptr);
    EXPECT_NE(view->GridRenderer->sharedMaterial(), nullptr);
    EXPECT_EQ(view->environment(), nullptr);
    EXPECT_TRUE(EnvironmentCalls().empty());
}

TEST_F(LevelBackgroundViewTest, AnEnvironmentSkinChangeSwapsMaterialsAndEnvironmentAtOnce) {
    auto forest = Environment("forest");
    auto desert = Environment("desert");
    Skin("forest", forest, true);
    GameEntity* desertSkin = Skin("desert", desert, false);
    GameEntity* blocks = Skin("blocks", std::make_shared<Qor::PlaceableSkinData>(), true);

    Qor::LevelBackgroundView* view = Background(4, 6);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GroundRenderer->sharedMaterial(), forest->GroundMaterial);
    EXPECT_EQ(view->GridRenderer->sharedMaterial(), forest->GridMaterial);
    ASSERT_NE(view->environment(), nullptr);
    EXPECT_TRUE(view->environment()->transform().IsChildOf(*view->EnvironmentParent));
    EXPECT_EQ(EnvironmentCalls(), (std::vector<std::string>{"forest:Animate", "forest:Bounds"}));
    // Fitted to the board: 0.03 x the length of the bounds' maximum corner, centred on the board.
    const float scale = 0.03f * engine::Vector3(4.0f, 6.0f, 0.0f).magnitude();
    ExpectNear(view->environment()->transform().localScale(), {scale, scale, scale});
    ExpectNear(view->environment()->transform().position(), {2.0f, 3.0f, 0.0f});

    engine::ObjectRef<Qor::EnvironmentView> first(view->environment());
    const auto mesh = view->meshFilter->sharedMesh();
    EnvironmentCalls().clear();
    Select(desertSkin);
    Frame();
    EXPECT_EQ(view->GroundRenderer->sharedMaterial(), desert->GroundMaterial);
    EXPECT_EQ(view->GridRenderer->sharedMaterial(), desert->GridMaterial);
    EXPECT_FALSE(first);
    ASSERT_NE(view->environment(), nullptr);
    EXPECT_EQ(dynamic_cast<TestEnvironment*>(view->environment())->id, "desert");
    EXPECT_EQ(EnvironmentCalls(), (std::vector<std::string>{"forest:Destroy", "desert:Animate", "desert:Bounds"}));
    EXPECT_EQ(view->meshFilter->sharedMesh(), mesh);

    // A block skin change leaves the background alone.
    EnvironmentCalls().clear();
    blocks->RemoveSkinSelected();
    blocks->AddSkinSelected("Placeable", "blocks", "Selector");
    Frame();
    EXPECT_TRUE(EnvironmentCalls().empty());

    // New bounds refit the environment; the ground is not rebuilt.
    game().ReplaceLevelBounds(Bounds(8.0f, 10.0f));
    Frame();
    EXPECT_EQ(EnvironmentCalls(), (std::vector<std::string>{"desert:Bounds"}));
    EXPECT_EQ(dynamic_cast<TestEnvironment*>(view->environment())->lastBounds, Bounds(8.0f, 10.0f));
    EXPECT_EQ(view->meshFilter->sharedMesh(), mesh);
}

TEST_F(LevelBackgroundViewTest, ASkinWithoutEnvironmentOrMaterialsKeepsWhatItLacks) {
    auto forest = Environment("forest");
    auto bare = std::make_shared<Qor::EnvironmentSkinData>();
    Skin("forest", forest, true);
    GameEntity* bareSkin = Skin("bare", bare, false);
    Qor::LevelBackgroundView* view = Background(2, 3);
    ASSERT_NE(view, nullptr);
    engine::ObjectRef<Qor::EnvironmentView> first(view->environment());
    ASSERT_TRUE(first);

    EnvironmentCalls().clear();
    Select(bareSkin);
    Frame();
    // No materials: the forest's stay. No template: the old environment goes and none replaces it.
    EXPECT_EQ(view->GroundRenderer->sharedMaterial(), forest->GroundMaterial);
    EXPECT_EQ(view->GridRenderer->sharedMaterial(), forest->GridMaterial);
    EXPECT_FALSE(first);
    EXPECT_EQ(view->environment(), nullptr);
    EXPECT_EQ(EnvironmentCalls(), (std::vector<std::string>{"forest:Destroy"}));

    // Without an environment, new bounds reach nothing.
    game().ReplaceLevelBounds(Bounds(5.0f, 5.0f));
    Frame();
    EXPECT_EQ(EnvironmentCalls(), (std::vector<std::string>{"forest:Destroy"}));
}

TEST_F(LevelBackgroundViewTest, TheViewGoesWithItsLevelEntityAndStopsListening) {
    Skin("forest", Environment("forest"), true);
    Qor::LevelBackgroundView* view = Background(2, 2);
    ASSERT_NE(view, nullptr);
    engine::ObjectRef<Qor::LevelBackgroundView> alive(view);
    level->isDestroyed(true);
    Frame();
    EXPECT_FALSE(alive);
    EnvironmentCalls().clear();
    game().ReplaceLevelBounds(Bounds(3.0f, 3.0f));
    Frame();
    EXPECT_TRUE(EnvironmentCalls().empty());
}

}  // namespace corvane::playhud_test
