#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/FrameHost.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/world/Texture2D.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/TextMesh.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

namespace {

std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::string Describe(const DrawCommand& c) {
    std::string kind = c.kind == DrawKind::Rect     ? "rect"
                       : c.kind == DrawKind::Sprite ? "sprite"
                       : c.kind == DrawKind::Text   ? "text"
                                                    : "mesh";
    return kind + ":" + (c.object ? c.object->name() : std::string("?"));
}

}  // namespace

class DrawListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* camObject = GameObject::Create("Camera");
        camObject->SetTag("MainCamera");
        camObject->transform().SetPosition({0, 0, -10});
        camera = &camObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    }
    Camera* camera = nullptr;
};

TEST_F(DrawListTest, ASmallSceneInPaintingOrder) {
    auto* near = GameObject::Create("NearMesh");
    near->transform().SetPosition({0, 0, 0});
    near->AddComponent<MeshFilter>().SetSharedMesh(Quad());
    auto& nearRenderer = near->AddComponent<MeshRenderer>();
    nearRenderer.SetSharedMaterial(std::make_shared<Material>());
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color::red());
    nearRenderer.SetPropertyBlock(block);

    auto* far = GameObject::Instantiate(*near);
    far->SetName("FarMesh");
    far->transform().SetPosition({0, 0, 20});
    MaterialPropertyBlock blue;
    blue.SetColor("_BaseColor", Color::blue());
    far->GetComponent<MeshRenderer>()->SetPropertyBlock(blue);

    auto texture = std::make_shared<Texture2D>(64, 32);
    auto* sprite = GameObject::Create("Sprite");
    sprite->transform().SetPosition({0, 0, 5});
    auto& spriteRenderer = sprite->AddComponent<SpriteRenderer>();
    spriteRenderer.SetSprite(Sprite::Create(texture, Rect(0, 0, 32, 32)));
    auto* behind = GameObject::Create("BehindCamera");
    behind->transform().SetPosition({0, 0, -20});
    behind->AddComponent<SpriteRenderer>().SetSprite(spriteRenderer.sprite());

    auto* top = uitest::OverlayCanvas("Top", 10);
    auto* popup = UiObject("Popup", top, {300, 300});
    popup->AddComponent<Image>();

    auto* canvas = uitest::OverlayCanvas("Canvas", 0);
    canvas->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto* panel = UiObject("Panel", canvas, {400, 200});
    auto& panelImage = panel->AddComponent<Image>();
    panelImage.SetColor(Color(1, 1, 1, 0.8f));
    auto* bar = UiObject("Bar", panel, {200, 20});
    auto& barImage = bar->AddComponent<Image>();
    barImage.type = Image::Type::Filled;
    barImage.fillMethod = Image::FillMethod::Horizontal;
    barImage.SetFillAmount(0.25f);
    auto* label = UiObject("Label", panel, {200, 50});
    label->AddComponent<Text>().SetText("<b>Hi</b>");
    auto* off = UiObject("Off", panel);
    off->AddComponent<Image>();
    off->SetActive(false);
    auto* disabled = UiObject("Disabled", panel);
    disabled->AddComponent<Image>().SetEnabled(false);

    // Enabling the camera installed the render slot: one step renders a frame.
    auto& render = RenderSystem::Instance();
    EXPECT_TRUE(render.installed());
    FrameHost::Instance().Step();
    const DrawList& list = render.nullBackend().last();
    ASSERT_EQ(render.framesRendered(), 1);

    std::vector<std::string> order;
    for (const auto& c : list.commands()) order.push_back(Describe(c));
    EXPECT_EQ(order, (std::vector<std::string>{"mesh:FarMesh", "sprite:Sprite", "mesh:NearMesh", "rect:Panel",
                                               "rect:Bar", "text:Label", "rect:Popup"}));

    const auto& cmds = list.commands();
    EXPECT_EQ(cmds[0].color, Color::blue());
    EXPECT_EQ(cmds[2].color, Color::red());
    EXPECT_EQ(cmds[0].camera, 0);
    EXPECT_EQ(cmds[1].texture, texture.get());
    EXPECT_FLOAT_EQ(cmds[1].uv.width, 0.5f);
    // Group alpha multiplies the graphic's own.
    EXPECT_FLOAT_EQ(cmds[3].color.a, 0.4f);
    // The panel covers screen (340, 860) .. (740, 1060).
    EXPECT_EQ(cmds[3].ScreenRect(), Rect(340, 860, 400, 200));
    // A quarter-filled bar keeps its left quarter.
    EXPECT_EQ(cmds[4].ScreenRect(), Rect(440, 950, 50, 20));
    EXPECT_FLOAT_EQ(cmds[4].uv.width, 0.25f);
    EXPECT_EQ(cmds[5].text, "Hi");
    EXPECT_EQ(cmds[6].layer, 10);
    ASSERT_EQ(list.cameras().size(), 1u);
    EXPECT_EQ(render.nullBackend().clearColor(), camera->backgroundColor);

    // The backend's capture shows the clear colour and the untextured quads.
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(render.backend().Capture(rgba, w, h));
    ASSERT_EQ(w, 1080);
    ASSERT_EQ(h, 1920);
    auto pixel = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4]; };
    EXPECT_EQ(pixel(5, 5)[0], 51);  // the clear colour
    EXPECT_EQ(pixel(5, 5)[1], 102);
    EXPECT_EQ(pixel(5, 5)[2], 153);
    EXPECT_EQ(pixel(540, 1100)[0], 255);  // inside the white popup (810..1110)

    // The same frame as an engine texture: bottom row first, opaque.
    std::shared_ptr<Texture2D> shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 1080);
    ASSERT_EQ(shot->height(), 1920);
    EXPECT_EQ(shot->GetPixel32(5, 5), Color32(51, 102, 153, 255));
    EXPECT_EQ(shot->GetPixel32(540, 1100).r, 255);

    // Steady frames reuse the list: the same scene gives the same commands.
    FrameHost::Instance().Step();
    EXPECT_EQ(render.nullBackend().last().size(), cmds.size());
    EXPECT_EQ(render.nullBackend().framesEnded(), 2);
}

TEST_F(DrawListTest, CullingMaskDisabledCamerasAndWorldSpaceCanvases) {
    auto* o = GameObject::Create("OnLayer8");
    o->SetLayer(8);
    o->AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(std::make_shared<Texture2D>(4, 4)));
    DrawList list;
    auto& render = RenderSystem::Instance();
    render.BuildDrawList(list);
    EXPECT_EQ(list.size(), 1u);
    camera->cullingMask = ~(1 << 8);
    render.BuildDrawList(list);
    EXPECT_EQ(list.size(), 0u);
    camera->cullingMask = -1;

    // A world-space canvas is seen through the main camera and sorted with the world.
    auto* world = GameObject::CreateWith<RectTransform>("WorldCanvas");
    auto& wc = world->AddComponent<Canvas>();
    wc.renderMode = Canvas::RenderMode::WorldSpace;
    RT(world).SetSizeDelta({2, 2});
    world->transform().SetPosition({0, 0, 3});
    world->AddComponent<Image>();
    render.BuildDrawList(list);
    ASSERT_EQ(list.size(), 2u);
    // The canvas (13 in front of the camera) is farther than the sprite (10): painted first.
    EXPECT_EQ(list.commands()[0].object, world);
    EXPECT_EQ(list.commands()[0].camera, 0);
    EXPECT_NEAR(list.commands()[0].depth, 13.0f, 1e-4f);
    EXPECT_NEAR(list.commands()[0].ScreenRect().center().x, 540, 1e-2f);
    EXPECT_EQ(list.commands()[1].object->name(), "OnLayer8");
    EXPECT_NEAR(list.commands()[1].depth, 10.0f, 1e-4f);

    // World text is laid out centred on its object and drawn like the other world items.
    auto* sign = GameObject::Create("Sign");
    sign->transform().SetPosition({0, 0, 1});
    auto& words = sign->AddComponent<TextMesh>();
    words.size = {4, 1};
    words.SetText("<b>Level 3</b>");
    render.BuildDrawList(list);
    ASSERT_EQ(list.size(), 3u);
    const DrawCommand& text = list.commands()[1];
    EXPECT_EQ(text.kind, DrawKind::Text);
    EXPECT_EQ(text.text, "Level 3");
    EXPECT_NEAR(text.depth, 11.0f, 1e-4f);
    EXPECT_NEAR(text.ScreenRect().center().x, 540, 1e-2f);

    // With no camera, world items vanish.
    camera->SetEnabled(false);
    render.BuildDrawList(list);
    EXPECT_EQ(list.size(), 0u);
}

TEST_F(DrawListTest, AMeshBoxIsTheScreenBoxOfItsTurnedCorners) {
    // A box mesh turned on all axes, scaled unevenly and moved off the view's centre, through an orthographic and
    // a perspective camera: the command's box spans the screen points of the eight corners of the mesh's bounds
    // (on the screen, z the nearest depth), also as the frame's list seen from the render system.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -0.5f, -2}, {1.5f, 1, 0.25f}, {0.5f, -1, 1}});
    mesh->SetTriangles({0, 1, 2});
    auto* box = GameObject::Create("Box");
    box->transform().SetPosition({1.5f, -2, 3});
    box->transform().SetRotation(Quaternion::Euler({20, 35, -50}));
    box->transform().SetLocalScale({1, 2, 0.5f});
    box->AddComponent<MeshFilter>().SetSharedMesh(mesh);
    box->AddComponent<MeshRenderer>();
    auto& render = RenderSystem::Instance();
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera->orthographic = orthographic;
        const Bounds b = mesh->bounds();
        float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f, nearest = 1e9f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 local{i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                                i & 4 ? b.max().z : b.min().z};
            const Vector3 s = camera->WorldToScreenPoint(box->transform().TransformPoint(local));
            xMin = std::min(xMin, s.x);
            xMax = std::max(xMax, s.x);
            yMin = std::min(yMin, s.y);
            yMax = std::max(yMax, s.y);
            nearest = std::min(nearest, s.z);
        }
        for (int frame = 0; frame < 2; ++frame) FrameHost::Instance().Step();
        ASSERT_EQ(render.drawList().size(), 1u);
        EXPECT_EQ(render.drawList().commands()[0].object, box);
        const DrawCommand& c = render.drawList().commands()[0];
        ASSERT_EQ(render.nullBackend().last().size(), 1u);
        EXPECT_EQ(render.nullBackend().last().commands()[0].corners, c.corners);
        const float tolerance = orthographic ? 1e-2f : 0.5f;
        EXPECT_NEAR(c.corners[0].x, xMin, tolerance);
        EXPECT_NEAR(c.corners[0].y, yMin, tolerance);
        EXPECT_NEAR(c.corners[2].x, xMax, tolerance);
        EXPECT_NEAR(c.corners[2].y, yMax, tolerance);
        EXPECT_NEAR(c.corners[0].z, nearest, 1e-3f);
        EXPECT_LT(xMin + 1.0f, xMax);
        EXPECT_LT(yMin + 1.0f, yMax);
    }
}

TEST_F(DrawListTest, AMeshRendererDrawsTheFilterItsObjectHasNow) {
    auto quad = Quad();
    auto other = Quad();
    auto* object = GameObject::Create("Mesh");
    auto& renderer = object->AddComponent<MeshRenderer>();
    auto& render = RenderSystem::Instance();
    auto drawn = [&]() -> const Mesh* {
        FrameHost::Instance().Step();
        for (const auto& c : render.nullBackend().last().commands())
            if (c.kind == DrawKind::Mesh && c.object == object) return c.mesh;
        return nullptr;
    };
    EXPECT_EQ(renderer.filter(), nullptr);
    EXPECT_EQ(drawn(), nullptr);

    // A filter added after the renderer, then a second one behind it: the first live one is drawn.
    auto& first = object->AddComponent<MeshFilter>();
    first.SetSharedMesh(quad);
    EXPECT_EQ(drawn(), quad.get());
    auto& second = object->AddComponent<MeshFilter>();
    second.SetSharedMesh(other);
    EXPECT_EQ(renderer.filter(), &first);

    // The first goes: at once the second is the filter; then the second goes too.
    Object::DestroyImmediate(&first);
    EXPECT_EQ(renderer.filter(), &second);
    EXPECT_EQ(drawn(), other.get());
    Object::DestroyImmediate(&second);
    EXPECT_EQ(drawn(), nullptr);
    EXPECT_EQ(renderer.filter(), nullptr);

    // A copy of an object draws its own filter, not the template's.
    object->AddComponent<MeshFilter>().SetSharedMesh(quad);
    EXPECT_EQ(drawn(), quad.get());
    GameObject* copy = GameObject::Instantiate(*object);
    auto* copyRenderer = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(copyRenderer, nullptr);
    EXPECT_EQ(copyRenderer->filter(), copy->GetComponent<MeshFilter>());
    EXPECT_NE(copyRenderer->filter(), renderer.filter());

    // While its object is destroyed (its components dead, not yet freed) a renderer has no filter.
    MeshFilter* kept = renderer.filter();
    ASSERT_NE(kept, nullptr);
    Object::DestroyImmediate(object);
    EXPECT_EQ(renderer.filter(), nullptr);
}

// The painting order straight from the list: cameras in order before the screen-space UI, then layer (negative
// ones included), world items far first (negative depths too; -0 and +0 are the same depth), then walk order.
TEST(DrawListSort, OrdersByCameraLayerDepthThenWalk) {
    struct Item {
        std::int16_t camera;
        std::int32_t layer;
        float depth;
    };
    const Item items[] = {
        {-1, 5, 0},               // 0: UI, layer 5
        {1, 0, 3},                // 1: second camera
        {0, 0, 2},                // 2
        {0, 0, 7},                // 3: farther, before 2
        {-1, -3, 9},              // 4: UI, lower layer first; its depth is not looked at
        {0, -2, 1},               // 5: lower layer, first of camera 0
        {0, 0, -0.0f},            // 6: same depth as 7, walk order keeps them
        {0, 0, 0.0f},             // 7
        {0, 0, -4},               // 8: nearest (a negative depth) last of its layer
        {-1, 5, -1},              // 9: same UI layer as 0, after it
        {0, 2147483647, 1},       // 10: the highest layer
        {0, -2147483647 - 1, 1},  // 11: the lowest layer
    };
    DrawList list;
    for (const Item& item : items) {
        DrawCommand c;
        c.camera = item.camera;
        c.layer = item.layer;
        c.depth = item.depth;
        list.Add(c);
    }
    list.Sort();
    std::vector<std::uint32_t> order;
    for (const DrawCommand& c : list.commands()) order.push_back(c.sequence);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{11, 5, 3, 2, 6, 7, 8, 10, 1, 4, 0, 9}));

    // A list already in painting order stays as it is.
    DrawList sorted;
    for (std::uint32_t i : order) {
        DrawCommand c;
        c.camera = items[i].camera;
        c.layer = items[i].layer;
        c.depth = items[i].depth;
        sorted.Add(c);
    }
    sorted.Sort();
    for (std::uint32_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted.commands()[i].sequence, i);
}

// Longer lists of few distinct cameras, layers and depths (many equal keys, as the rows of a board give), of sizes
// around the powers of two and far out of walk order: every command comes out once, in the order a stable sort of
// the walk gives.
TEST(DrawListSort, LongListsWithManyEqualKeysSortStably) {
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    const auto before = [](const DrawCommand& a, const DrawCommand& b) {
        const bool aUi = a.camera < 0, bUi = b.camera < 0;
        if (aUi != bUi) return bUi;
        if (!aUi && a.camera != b.camera) return a.camera < b.camera;
        if (a.layer != b.layer) return a.layer < b.layer;
        return !aUi && a.depth > b.depth;
    };
    for (std::size_t size : {2u, 3u, 5u, 8u, 9u, 16u, 17u, 31u, 64u, 65u, 100u, 161u, 300u}) {
        DrawList list;
        for (std::size_t i = 0; i < size; ++i) {
            DrawCommand c;
            c.camera = next(4) == 0 ? std::int16_t{-1} : static_cast<std::int16_t>(next(2));
            c.layer = static_cast<std::int32_t>(next(3)) - 1;
            c.depth = static_cast<float>(next(5));
            list.Add(c);
        }
        std::vector<DrawCommand> expected = list.commands();
        std::stable_sort(expected.begin(), expected.end(), before);
        list.Sort();
        ASSERT_EQ(list.size(), size);
        for (std::size_t i = 0; i < size; ++i)
            ASSERT_EQ(list.commands()[i].sequence, expected[i].sequence) << "size " << size << " at " << i;
    }
}
