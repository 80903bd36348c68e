// The open idle world drawn in an offscreen window through OpenGL: every building in view shows its area's
// colour (after lighting), and a bubble is drawn over the world. Skipped, with the reason, where no OpenGL
// context can be made.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "../render/RenderTarget.hpp"
#include "IdleViewsFixture.hpp"
#include "engine/Screen.hpp"
#include "engine/world/Camera.hpp"
#include "model/game/GameMatcher.hpp"
#include "engine/world/Material.hpp"
#include "idle/views/IdleAreaWorldUiView.hpp"
#include "idle/views/IdleBuildingAssetView.hpp"
#include "idle/views/IdleBuildUiView.hpp"
#include "idle/views/IdleBuildingView.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::idle_test {
namespace {

// How far a pixel's share of red, green and blue may be from the area colour's: lighting scales the three
// channels alike, so the shares hold whatever the light.
constexpr float ShareTolerance = 0.06f;

class IdleWorldRenderTest : public IdleViewsFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        IdleViewsFixture::SetUp();
        config->SetBuildingColors({engine::Color(0.9f, 0.2f, 0.2f), engine::Color(0.2f, 0.7f, 0.25f),
                                   engine::Color(0.2f, 0.3f, 0.9f), engine::Color(0.9f, 0.8f, 0.2f)});
        config->SetBuildingMaterials({std::make_shared<engine::Material>("Standard")});
    }
    void TearDown() override {
        target.Close();
        IdleViewsFixture::TearDown();
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 s = game().idleWorldCamera().Value->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static ::testing::AssertionResult Shows(const std::uint8_t* p, engine::Color color) {
        const float sum = static_cast<float>(p[0] + p[1] + p[2]);
        const float expected = color.r + color.g + color.b;
        if (sum < 30.0f) return ::testing::AssertionFailure() << "a dark pixel";
        const float shares[3] = {p[0] / sum, p[1] / sum, p[2] / sum};
        const float wanted[3] = {color.r / expected, color.g / expected, color.b / expected};
        for (int i = 0; i < 3; ++i)
            if (std::abs(shares[i] - wanted[i]) > ShareTolerance)
                return ::testing::AssertionFailure()
                       << "pixel (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ") is not of colour ("
                       << color.r << ", " << color.g << ", " << color.b << ")";
        return ::testing::AssertionSuccess();
    }

    // Pixels of the frame lighter than anything of the world (the sea, grass, sand and the houses).
    int LightPixels() const {
        int count = 0;
        for (std::size_t i = 0; i + 3 < target.rgba.size(); i += 4)
            if (target.rgba[i] > 235 && target.rgba[i + 1] > 235 && target.rgba[i + 2] > 235) ++count;
        return count;
    }

    render_test::RenderTarget target;
};

TEST_F(IdleWorldRenderTest, EveryBuildingShowsItsAreaColourAndABubbleDrawsOverTheWorld) {
    if (!target.Open(render_test::Kind::Gl, 270, 480)) GTEST_SKIP() << "no OpenGL context";
    // Three islands open, every building built, nothing to collect (so no bubble stands in front).
    game().ReplaceCompletedLevels(1000);
    Run(2);
    for (GameEntity* b : game().GetGroup(GameMatcher::IdleBuilding()).GetEntities())
        b->ReplaceIdleStructureLevel(std::max(1, b->idleStructureMaxLevel().Value));
    for (GameEntity* a : game().GetGroup(GameMatcher::IdleArea()).GetEntities()) a->ReplaceIdleAreaCurrencyGain(0);
    OpenWorld();
    RunSeconds(1.0f);

    int checked = 0;
    for (int island = 0; island < 3; ++island) {
        // The camera looks at one island at a time.
        GameEntity* middle = Area(island, 1) != nullptr ? Area(island, 1) : Area(island, 0);
        game().ReplaceIdleCameraTargetPosition(middle->position3().Value, 0.0f, true);
        RunSeconds(1.5f);
        target.Grab();
        for (GameEntity* b : game().GetGroup(GameMatcher::IdleBuilding()).GetEntities()) {
            if (b->idleBuilding().IslandIndex != island) continue;
            IdleBuildingView* view = nullptr;
            for (IdleBuildingView* v : engine::GameObject::FindObjectsOfType<IdleBuildingView>())
                if (v->LinkedEntity() == b) view = v;
            ASSERT_NE(view, nullptr);
            ASSERT_NE(view->Visuals(), nullptr);
            auto* asset = view->Visuals()->GetComponent<IdleBuildingAssetView>();
            ASSERT_NE(asset, nullptr);
            engine::Renderer* body = asset->RendererToColor.Get(*view->Visuals());
            // The middle of the body's face toward the camera, a little in from its lower edge.
            const engine::Bounds bounds = body->bounds();
            const engine::Vector3 at{bounds.center.x, bounds.min().y + bounds.size().y * 0.2f, bounds.min().z};
            const engine::Vector2 screen = ScreenOf(at);
            if (screen.x < 0 || screen.y < 0 || screen.x > engine::Screen::width() ||
                screen.y > engine::Screen::height())
                continue;
            const auto& key = b->idleBuilding();
            const engine::Color colour = config->BuildingColors()[static_cast<std::size_t>(
                (key.AreaIndex + key.IslandIndex * 4) % static_cast<int>(config->BuildingColors().size()))];
            EXPECT_TRUE(Shows(target.Pixel(screen), colour))
                << "building " << key.IslandIndex << "-" << key.AreaIndex << "-" << key.BuildingIndex;
            ++checked;
        }
    }
    // Every island's buildings in view were checked (at least one of each).
    EXPECT_GE(checked, 3);

    // A bubble with a gain appears over the world (on the island the camera stays on): its light card.
    game().RemoveIdleCameraTargetPosition();
    RunSeconds(1.5f);
    target.Grab();
    const int before = LightPixels();
    Area(2, 0)->ReplaceIdleAreaCurrencyGain(40);
    RunSeconds(1.0f);
    target.Grab();
    EXPECT_GT(LightPixels(), before + 100) << "the bubble over the world";
}

TEST_F(IdleWorldRenderTest, TheBubbleTextAndTheBuildSheetCoverTheWorld) {
    if (!target.Open(render_test::Kind::Gl, 270, 480)) GTEST_SKIP() << "no OpenGL context";
    game().ReplaceCompletedLevels(1000);
    Run(2);
    OpenWorld();
    // The interface's screens on an overlay canvas over the screen, as the game's canvas holds them.
    auto* sheet = engine::GameObject::FindObjectOfType<IdleBuildUiView>();
    ASSERT_NE(sheet, nullptr);
    engine::GameObject* overlay = engine::GameObject::CreateWith<engine::RectTransform>("Overlay");
    overlay->AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    sheet->transform().SetParent(&overlay->transform(), false);
    RunSeconds(1.0f);

    // The bubble's "+gain" in front of the world: where its text stands, the text's pixels, none before
    // the bubble showed.
    GameEntity* area = Area(0, 0);
    IdleAreaWorldUiView* bubble = nullptr;
    for (IdleAreaWorldUiView* v : engine::GameObject::FindObjectsOfType<IdleAreaWorldUiView>())
        if (v->LinkedEntity() == area) bubble = v;
    ASSERT_NE(bubble, nullptr);
    game().ReplaceIdleCameraTargetPosition(area->position3().Value, 0.0f, true);
    RunSeconds(1.5f);
    game().RemoveIdleCameraTargetPosition();
    RunSeconds(1.5f);
    UiLabel* amount = bubble->_currencyAmount.Get(bubble->gameObject());
    ASSERT_NE(amount, nullptr);
    const auto textCorners = static_cast<const engine::RectTransform&>(amount->transform()).GetWorldCorners();
    const auto countIn = [this](engine::Vector2 from, engine::Vector2 to, auto&& light) {
        int count = 0, all = 0;
        for (float x = from.x; x <= to.x; x += 4.0f)
            for (float y = from.y; y <= to.y; y += 4.0f, ++all)
                if (light(target.Pixel({x, y}))) ++count;
        return std::pair<int, int>(count, all);
    };
    const engine::Vector2 a = ScreenOf(textCorners[0]), b = ScreenOf(textCorners[2]);
    const engine::Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)};
    ASSERT_GT(high.x - low.x, 8.0f) << "the bubble's text is on the screen";
    // The text is dark on the bubble's light card; nothing of the world there is as dark.
    const auto ink = [](const std::uint8_t* p) { return p[0] < 110 && p[1] < 110 && p[2] < 130; };
    area->ReplaceIdleAreaCurrencyGain(0);
    RunSeconds(1.0f);
    target.Grab();
    const int worldOnly = countIn(low, high, ink).first;
    area->ReplaceIdleAreaCurrencyGain(88);
    RunSeconds(1.0f);
    target.Grab();
    EXPECT_GT(countIn(low, high, ink).first, worldOnly + 5) << "the bubble's text over the world";

    // The sheet, slid in: inside its panel the pixels are the sheet's and its cards' light colours, where
    // before the world showed.
    engine::RectTransform* panel = sheet->_rectTransform.Get(sheet->gameObject());
    ASSERT_NE(panel, nullptr);
    const auto cream = [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 195 && p[2] > 180; };
    game().ReplaceIdleAreaSelected(0, 0);
    RunSeconds(IdleBuildUiView::SlideSeconds + 1.2f);
    ASSERT_TRUE(sheet->shown());
    const auto shown = panel->GetWorldCorners();
    const engine::Vector2 from{shown[0].x + 40, shown[0].y + 40}, to{shown[2].x - 40, shown[2].y - 40};
    ASSERT_GT(to.y - from.y, 100.0f);
    target.Grab();
    const auto [onSheet, sampled] = countIn(from, to, cream);
    EXPECT_GT(onSheet, sampled / 2) << "the sheet covers the world";
    game().RemoveIdleAreaSelected();
    RunSeconds(IdleBuildUiView::SlideSeconds + 1.2f);
    target.Grab();
    EXPECT_LT(countIn(from, to, cream).first, sampled * 3 / 10) << "the world shows where the sheet was";
    sheet->transform().SetParent(nullptr, false);
    engine::Object::DestroyImmediate(overlay);
}

}  // namespace
}  // namespace corvane::idle_test
