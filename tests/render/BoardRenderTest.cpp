// The game's board drawn offscreen by OpenGL: the cells' colours after lighting, agreement with the software
// renderer where nothing overlaps, and GPU copies that do not pile up over many boards.

#include <cstdlib>

#include "../playcells/PlayFixture.hpp"
#include "RenderTarget.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"

namespace corvane::play_test {
namespace {

using render_test::Kind;

class BoardGlRenderTest : public PlayFixture {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        PlayFixture::SetUp();
    }
    void TearDown() override {
        target.Close();
        PlayFixture::TearDown();
    }
    const Qor::PlaceableSkinData& SelectedSkin() const {
        GameEntity* selected = contexts->game->GetEntityWithSkinSelected("Placeable");
        GameEntity* skin = contexts->game->GetEntityWithSkinId(selected->skinSelected().Id);
        return dynamic_cast<const Qor::PlaceableSkinData&>(*skin->skinData().Value);
    }

    render_test::RenderTarget target;
};

const std::vector<std::string> Board = {"PPP.", "1E2E", "E.E1", "21EE"};

TEST_F(BoardGlRenderTest, EveryBlockShowsItsSkinColourAfterLightingAtTheCellsProjectedCentre) {
    if (!target.Open(Kind::Gl, 360, 640)) GTEST_SKIP() << "no OpenGL context";
    SelectSkin("Test.Configured", config->OccupationColors());
    Start(Board);
    Wait(0.34f);  // every enemy block has landed
    engine::FrameHost::Instance().Step();
    target.Grab();

    const Qor::PlaceableSkinData& skin = SelectedSkin();
    // The face seen at a block's centre is the one turned to the camera: lit by the key light with that normal.
    const engine::Vector3 toCamera = camera->transform().position();
    const engine::Vector3 face = toCamera.z < 0 ? engine::Vector3(0, 0, -1) : engine::Vector3(0, 0, 1);
    const float light = render_test::LightOf(face);
    int blocks = 0;
    for (GameEntity* cell : contexts->game->GetGroup(GameMatcher::QorGridCell()).GetEntities()) {
        if (!cell->hasQorOccupation()) continue;
        const engine::Vector2Int at = cell->qorGridCell().Value;
        SCOPED_TRACE(testing::Message() << "cell (" << at.x << ", " << at.y << ")");
        const engine::Color c = skin.Colors[static_cast<std::size_t>(cell->qorOccupation().Value)];
        EXPECT_TRUE(render_test::Near(target.Pixel(ScreenOf(at.x, at.y)),
                                      engine::Color(c.r * light, c.g * light, c.b * light, 1), 4));
        ++blocks;
    }
    EXPECT_EQ(blocks, 5);
}

// Just built, before any tap, no two meshes of the board overlap on screen, so the software renderer's
// triangle order cannot go wrong and both backends must show the same picture. They rasterise edges by
// different rules (SDL's software rasteriser, Mesa's), and interpolate colours at different precisions, so a
// pixel may differ by a few levels inside a face, and pixels on the edges of faces may differ entirely: the test
// allows 6 levels per channel everywhere but on at most 4% of the pixels.
TEST_F(BoardGlRenderTest, BothBackendsAgreeOnTheBoardJustBuilt) {
    if (!target.Open(Kind::Gl, 180, 320)) GTEST_SKIP() << "no OpenGL context";
    Start(Board);
    Wait(0.34f);
    engine::FrameHost::Instance().Step();
    target.Grab();
    const std::vector<std::uint8_t> gl = target.rgba;
    target.Close();
    ASSERT_TRUE(target.Open(Kind::Software, 180, 320));
    engine::FrameHost::Instance().Step();
    target.Grab();
    ASSERT_EQ(target.rgba.size(), gl.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < gl.size(); i += 4) {
        bool near = true;
        for (std::size_t k = 0; k < 3; ++k) near = near && std::abs(gl[i + k] - target.rgba[i + k]) <= 6;
        if (!near) ++differing;
    }
    const std::size_t pixels = gl.size() / 4;
    EXPECT_LE(differing, pixels * 4 / 100) << differing << " of " << pixels << " pixels differ";
}

// Many boards one after another: the GPU copies of the meshes and textures that each new board destroys go
// with them, long before copies that are no longer drawn would age out (300 frames), so the number of live
// GPU objects returns to what one board needs.
TEST_F(BoardGlRenderTest, GpuObjectsReturnToTheSameNumberOverSeveralBoards) {
    if (!target.Open(Kind::Gl, 180, 320)) GTEST_SKIP() << "no OpenGL context";
    Start(Board);
    Wait(0.5f);
    Frame(5);
    const std::size_t first = target.gl->liveObjects();
    EXPECT_GT(first, 0u);
    for (int round = 0; round < 4; ++round) {
        provider->CreateLevel(0);
        Wait(0.5f);
        Frame(5);
        EXPECT_EQ(target.gl->liveObjects(), first) << "after board " << round + 2;
    }
}

}  // namespace
}  // namespace corvane::play_test
