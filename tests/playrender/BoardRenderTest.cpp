#include <cstdlib>
#include <stdexcept>

#include "../playcells/PlayFixture.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"

namespace corvane::play_test {

namespace {

// The board played in the offscreen SDL window: what the window shows is read back and compared with the
// engine's projection of the cells.
class BoardRenderTest : public PlayFixture {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        PlayFixture::SetUp();
        options.videoDriver = "offscreen";
        options.windowWidth = 360;
        options.windowHeight = 640;
        options.audio = false;
        options.vsync = false;
        window = engine::sdl::SdlBackend::Create(options);
        if (!window) throw std::runtime_error("the offscreen window did not open");
        window->Install();
    }
    void TearDown() override {
        window.reset();
        PlayFixture::TearDown();
    }

    void ExpectBlocksInSelectedSkin();
    void Grab() {
        ASSERT_TRUE(window->Capture(rgba, width, height));
        ASSERT_GT(width, 0);
    }
    const std::uint8_t* Pixel(engine::Vector2 screen) const {
        const engine::Vector2 t = window->ScreenToTarget(screen);
        const int x = std::clamp(static_cast<int>(t.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(t.y), 0, height - 1);
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }
    const Qor::PlaceableSkinData& SelectedSkin() const {
        GameEntity* selected = contexts->game->GetEntityWithSkinSelected("Placeable");
        GameEntity* skin = contexts->game->GetEntityWithSkinId(selected->skinSelected().Id);
        return dynamic_cast<const Qor::PlaceableSkinData&>(*skin->skinData().Value);
    }

    engine::sdl::SdlOptions options;
    std::unique_ptr<engine::sdl::SdlBackend> window;
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

::testing::AssertionResult Near(const std::uint8_t* p, engine::Color expected, int tolerance) {
    const engine::Color32 e = engine::Color32::FromColor(expected);
    if (std::abs(p[0] - e.r) <= tolerance && std::abs(p[1] - e.g) <= tolerance && std::abs(p[2] - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2])
                                         << ") is not near (" << int(e.r) << ", " << int(e.g) << ", " << int(e.b)
                                         << ")";
}

}  // namespace

TEST_F(BoardRenderTest, EveryEnemyBlockShowsItsSkinColourAtTheCellsProjectedCentre) {
    // Red and blue blocks with empty cells and a hole between them.
    SelectSkin("Test.Configured", config->OccupationColors());
    Start({"PPP.", "1E2E", "E.E1", "21EE"});
    Wait(0.34f);  // every enemy block has landed
    ExpectBlocksInSelectedSkin();

    // Another block skin: every block changes colour at once.
    SelectSkin("Test.Other",
               {engine::Color(0.1f, 0.9f, 0.9f), engine::Color(0.95f, 0.5f, 0.05f), engine::Color(0.5f, 0.05f, 0.6f)});
    engine::FrameHost::Instance().Step();
    ExpectBlocksInSelectedSkin();
}

void BoardRenderTest::ExpectBlocksInSelectedSkin() {
    engine::FrameHost::Instance().Step();
    ASSERT_GT(window->framesPainted(), 0);
    Grab();
    // A picture of the frame for a person to look at, when asked for.
    if (const char* shot = std::getenv("CORVANE_PLAYRENDER_SHOT")) window->WriteScreenshot(shot);

    const Qor::PlaceableSkinData& skin = SelectedSkin();
    int enemies = 0;
    for (GameEntity* cell : contexts->game->GetGroup(GameMatcher::QorGridCell()).GetEntities()) {
        const engine::Vector2Int at = cell->qorGridCell().Value;
        SCOPED_TRACE(testing::Message() << "cell (" << at.x << ", " << at.y << ")");
        const engine::Vector2 centre = ScreenOf(at.x, at.y);
        if (cell->hasQorOccupation()) {
            ++enemies;
            const int occupant = cell->qorOccupation().Value;
            // Lighting may shade a face: a generous tolerance, still far from the other colours.
            EXPECT_TRUE(Near(Pixel(centre), skin.Colors[static_cast<std::size_t>(occupant)], 60));
        } else {
            // No block on an empty cell: whatever is there, it is not a block's colour.
            for (const engine::Color& colour : skin.Colors) EXPECT_FALSE(Near(Pixel(centre), colour, 20));
        }
    }
    EXPECT_EQ(enemies, 5);

    // The ground around the board runs under the camera: what of it is in view is drawn to the screen's
    // edges, never left out (the camera's background would show there).
    const engine::Color background = camera->backgroundColor;
    for (engine::Vector2 corner : {engine::Vector2{4, 4}, engine::Vector2{356, 4}, engine::Vector2{180, 636}}) {
        SCOPED_TRACE(testing::Message() << "screen point (" << corner.x << ", " << corner.y << ")");
        EXPECT_FALSE(Near(Pixel(corner), background, 8));
    }
}

}  // namespace corvane::play_test
