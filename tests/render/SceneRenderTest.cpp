// Small scenes drawn offscreen and read back: what depth testing decides (OpenGL), and what both backends
// must agree on (lighting, UI over the world).

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "RenderTarget.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/MaterialPropertyBlock.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/Texture2D.hpp"

using namespace engine;
using render_test::Kind;
using render_test::Near;

namespace {

class SceneRenderTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        StaticReset::RunAll();
        Console::SetEcho(false);
        Screen::SetSize(360, 640);
        auto* o = GameObject::Create("Camera");
        o->transform().SetPosition({0, 0, -10});
        camera = &o->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);
    }
    void TearDown() override {
        target.Close();
        StaticReset::RunAll();
        Console::SetEcho(true);
    }
    bool Open() { return target.Open(GetParam(), 180, 320); }

    // An unlit (or, with `normal`, lit) mesh object of one colour.
    GameObject* Place(std::shared_ptr<Mesh> mesh, Vector3 position, Color color, const char* name = "Mesh") {
        auto* o = GameObject::Create(name);
        o->transform().SetPosition(position);
        o->AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        auto& renderer = o->AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>());
        MaterialPropertyBlock block;
        block.SetColor("_BaseColor", color);
        renderer.SetPropertyBlock(block);
        return o;
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Camera* camera = nullptr;
    render_test::RenderTarget target;
};

std::shared_ptr<Mesh> Cube(float size) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size * 0.5f;
    mesh->SetVertices(
        {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h}});
    mesh->SetTriangles(
        {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1, 3, 2, 6, 3, 6, 7, 1, 5, 6, 1, 6, 2, 0, 3, 7, 0, 7, 4});
    return mesh;
}

std::shared_ptr<Mesh> Triangle(Vector3 a, Vector3 b, Vector3 c) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({a, b, c});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

TEST_P(SceneRenderTest, LitSurfacesTakeTheKeyLightAndUiCoversTheWorld) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    // A white quad facing the camera whose normals lean to the right: lit by the key light from the left, it is
    // darker than white by the shared lighting formula.
    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    const Vector3 normal = Vector3(0.8f, 0, -0.6f);
    quad->SetNormals(std::vector<Vector3>(4, normal));
    Place(quad, {0, 0, 0}, Color::white());

    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>().UpdateRect();
    auto ui = [&](const char* name, Vector2 size, Vector2 at) {
        auto* o = GameObject::CreateWith<RectTransform>(name);
        o->transform().SetParent(&canvasObject->transform(), false);
        static_cast<RectTransform&>(o->transform()).SetSizeDelta(size);
        static_cast<RectTransform&>(o->transform()).SetAnchoredPosition(at);
        return o;
    };
    // An opaque image over the quad's left half hides it; a text over its right half shows on top of it.
    ui("Cover", {60, 60}, {-40, 0})->AddComponent<Image>().SetColor(Color(0.1f, 0.8f, 0.2f, 1));
    auto& text = ui("Label", {120, 80}, {60, 0})->AddComponent<Text>();
    text.SetText("WW");
    text.SetEnableAutoSizing(false);
    text.SetFontSize(60);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color(1, 0, 0, 1));

    FrameHost::Instance().Step();
    target.Grab();

    const int lit = static_cast<int>(std::lround(255 * render_test::LightOf(normal)));
    const Vector2 centre = ScreenOf({0, 0, 0});
    EXPECT_TRUE(Near(target.Pixel({centre.x, centre.y + 100}), lit, lit, lit, 3)) << "lit quad above the UI";
    EXPECT_TRUE(Near(target.Pixel({centre.x - 40, centre.y}), Color(0.1f, 0.8f, 0.2f, 1), 3)) << "image over the quad";
    int red = 0;
    for (int dx = 20; dx <= 100; ++dx)
        for (int dy = -30; dy <= 30; dy += 2) {
            const std::uint8_t* p =
                target.Pixel({centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)});
            if (p[0] > 200 && p[1] < 60 && p[2] < 60) ++red;
        }
    EXPECT_GT(red, 30) << "the text's red glyphs over the quad";
}

// A wall leaning far back with one large triangle, and a block in front of it. The triangle's centre is
// nearer to the camera than the block's, so a far-to-near sort of triangles paints the wall over the block;
// the depth buffer shows the block where it is in front.
// What only a depth buffer decides (the software renderer sorts triangles far to near and gets these wrong).
class DepthRenderTest : public SceneRenderTest {};

TEST_P(DepthRenderTest, ANearBlockHidesTheWallBehindIt) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    // Wall: two near corners 4 units in front of the camera, one far corner 60 units away below the centre
    // (the triangle's centre is some 23 units away). The block is 30 units away, in front of the wall's lower
    // part (which is 36 units away there).
    Place(Triangle({-2, 2, -6}, {2, 2, -6}, {0, -12, 50}), {0, 0, 0}, Color(0.5f, 0.5f, 0.5f, 1), "Wall");
    Place(Cube(2), {0, -5, 20}, Color(0.9f, 0.1f, 0.1f, 1), "Block");
    FrameHost::Instance().Step();
    target.Grab();
    EXPECT_TRUE(Near(target.Pixel(ScreenOf({0, -5, 19})), Color(0.9f, 0.1f, 0.1f, 1), 2)) << "the block in front";
    EXPECT_TRUE(Near(target.Pixel(ScreenOf({0, 0, 2})), Color(0.5f, 0.5f, 0.5f, 1), 2)) << "the wall above it";
}

// A block turned 45 degrees over its edge reaches into its neighbour: where it is in front only its own faces
// show, where the neighbour is in front only the neighbour's.
TEST_P(DepthRenderTest, ATurnedBlockShowsOnlyItsOwnFacesWhereItIsInFront) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    GameObject* turned = Place(Cube(2), {0, 0, 10}, Color(0.1f, 0.2f, 0.9f, 1), "Turned");
    turned->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    Place(Cube(2), {1.6f, 0, 10.5f}, Color(0.9f, 0.8f, 0.1f, 1), "Neighbour");
    FrameHost::Instance().Step();
    target.Grab();
    // The turned block's front edge (nearest the camera, at depth 10 - 1.41) and the neighbour's far right.
    EXPECT_TRUE(Near(target.Pixel(ScreenOf({0, 0.5f, 8.6f})), Color(0.1f, 0.2f, 0.9f, 1), 2));
    EXPECT_TRUE(Near(target.Pixel(ScreenOf({2.4f, 0.5f, 9.5f})), Color(0.9f, 0.8f, 0.1f, 1), 2));
    // Where the neighbour's front face (depth 9.5) is nearer than the turned block's side behind it.
    EXPECT_TRUE(Near(target.Pixel(ScreenOf({1.1f, 0.5f, 9.5f})), Color(0.9f, 0.8f, 0.1f, 1), 2));
}

TEST_P(SceneRenderTest, AScreenshotIsWrittenWholeOrNotAtAll) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    Place(Cube(2), {0, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1));
    FrameHost::Instance().Step();
    const std::string dir = ::testing::TempDir();
    const std::string good = dir + "/render_shot_" + render_test::NameOf(GetParam()) + ".png";
    std::vector<std::uint8_t> scratch;
    ASSERT_TRUE(ScreenCapture::WritePng(target.backend(), good, scratch));
    auto written = Texture2D::LoadFile(good);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->width(), 180);
    EXPECT_EQ(written->height(), 320);
    // The image's top row is the screen's top: a centred block leaves the top-left corner background.
    EXPECT_NEAR(written->GetPixel(0, 319).r, 0.1f, 0.02f);
    EXPECT_NEAR(written->GetPixel(90, 160).r, 0.9f, 0.02f);
    std::remove(good.c_str());
    // A folder that does not exist: nothing is written, neither the file nor its temporary.
    const std::string bad = dir + "/no such folder/shot.png";
    EXPECT_FALSE(ScreenCapture::WritePng(target.backend(), bad, scratch));
    EXPECT_FALSE(std::ifstream(bad).good());
}

// A window a person looks at is multisampled where the driver offers it: the frame is resolved before it is
// shown and read back, and a face's inside keeps its exact colour.
TEST_P(DepthRenderTest, AMultisampledWindowIsResolvedBeforeItIsReadBack) {
    if (!target.Open(GetParam(), 180, 320, 300, /*windowed=*/true)) GTEST_SKIP() << "no OpenGL context";
    Place(Cube(2), {0, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1));
    FrameHost::Instance().Step();
    target.Grab();
    EXPECT_EQ(target.gl->samples(), 4);
    EXPECT_TRUE(Near(target.Pixel(ScreenOf({0, 0, 0})), Color(0.9f, 0.1f, 0.1f, 1), 2));
    EXPECT_TRUE(Near(target.Pixel({5, 5}), 26, 26, 26, 2));
}

// Back faces of closed meshes are culled, open meshes show both sides. Seen from inside, every face of a
// closed box turns its back to the camera; a translucent box whose far face comes first in its triangle list
// shows that face through the near one unless it is culled.
TEST_P(DepthRenderTest, ClosedMeshesCullTheirBackFacesAndOpenOnesShowBothSides) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    // Faces in the cube's order: near (-z), far (+z), left, right, top, bottom; two triangles each.
    const std::vector<int> faces = Cube(1)->triangles();
    auto box = [&](std::vector<int> order) {
        auto mesh = Cube(4);
        std::vector<int> triangles;
        for (int face : order)
            triangles.insert(triangles.end(), faces.begin() + face * 6, faces.begin() + face * 6 + 6);
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    };
    const Color background(0.1f, 0.1f, 0.1f, 1), red(0.9f, 0.1f, 0.1f, 1);
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 position, scale;
        Color color, expected;
    } cases[] = {
        {"camera inside a closed box", box({0, 1, 2, 3, 4, 5}), {0, 0, -10}, {1, 1, 1}, red, background},
        {"camera inside a mirrored closed box", box({0, 1, 2, 3, 4, 5}), {0, 0, -10}, {-1, 1, 1}, red, background},
        {"camera inside a box without its near face", box({1, 2, 3, 4, 5}), {0, 0, -10}, {1, 1, 1}, red, red},
        {"translucent closed box, far face first",
         box({1, 0, 2, 3, 4, 5}),
         {0, 0, 10},
         {1, 1, 1},
         Color(0.9f, 0.1f, 0.1f, 0.5f),
         Color(0.5f, 0.1f, 0.1f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Place(c.mesh, c.position, c.color);
        o->transform().SetLocalScale(c.scale);
        FrameHost::Instance().Step();
        target.Grab();
        EXPECT_TRUE(Near(target.Pixel({180, 320}), c.expected, 3));
        Object::DestroyImmediate(o);
    }
}

// A mesh's and a texture's GPU copies go when the mesh or texture does, long before they would age out.
TEST_P(DepthRenderTest, DestroyingAMeshOrTextureFreesItsGpuCopyAtOnce) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    FrameHost::Instance().Step();
    const std::size_t meshes = target.gl->liveMeshes(), textures = target.gl->liveTextures();
    auto texture = std::make_shared<Texture2D>(2, 2, Color32(255, 255, 255, 255));
    GameObject* o = Place(Cube(2), {0, 0, 0}, Color::white());
    auto material = std::make_shared<Material>();
    material->SetMainTexture(texture);
    o->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    FrameHost::Instance().Step();
    EXPECT_EQ(target.gl->liveMeshes(), meshes + 1);
    EXPECT_EQ(target.gl->liveTextures(), textures + 1);
    texture.reset();
    material.reset();
    Object::Destroy(o);
    FrameHost::Instance().Step();
    EXPECT_EQ(target.gl->liveMeshes(), meshes);
    EXPECT_EQ(target.gl->liveTextures(), textures);
}

// Opaque renderers of one mesh and material go out in one instanced call however many there are, each in its
// own colour; another mesh or a translucent renderer adds a call, a further renderer of the same mesh does not.
TEST_P(DepthRenderTest, DrawCallsGrowWithMeshesAndMaterialsNotWithRenderers) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    const auto cube = Cube(0.5f), other = Cube(0.5f);
    struct Case {
        const char* name;
        int cubes;
        bool otherMesh, translucent;
        int calls;
    } cases[] = {
        {"one cube", 1, false, false, 1},
        {"three cubes", 3, false, false, 1},
        {"forty cubes", 40, false, false, 1},
        {"forty cubes and another mesh", 40, true, false, 2},
        {"forty cubes and a translucent one", 40, false, true, 2},
    };
    auto colorOf = [](int i) { return Color(0.2f + 0.02f * static_cast<float>(i % 40), 0.5f, 0.9f, 1); };
    auto placeOf = [](int i) { return Vector3(static_cast<float>(i % 8) - 3.5f, static_cast<float>(i / 8) - 2, 0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> placed;
        for (int i = 0; i < c.cubes; ++i) placed.push_back(Place(cube, placeOf(i), colorOf(i)));
        if (c.otherMesh) placed.push_back(Place(other, {0, 4, 0}, Color(0.9f, 0.1f, 0.1f, 1)));
        if (c.translucent) placed.push_back(Place(cube, {0, -4, 0}, Color(0.9f, 0.1f, 0.1f, 0.5f)));
        FrameHost::Instance().Step();
        target.Grab();
        EXPECT_EQ(target.gl->drawCalls(), c.calls);
        for (int i : {0, c.cubes - 1})
            EXPECT_TRUE(Near(target.Pixel(ScreenOf(placeOf(i) + Vector3(0, 0, -0.3f))), colorOf(i), 3)) << "cube " << i;
        for (GameObject* o : placed) Object::DestroyImmediate(o);
    }
}

// A frame whose quads outgrow the vertex storage the frames before needed: the storage grows in the middle
// of the frame and what was drawn before and after it shows.
TEST_P(DepthRenderTest, QuadsBeyondWhatEarlierFramesNeededAllShow) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context";
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>().UpdateRect();
    auto ui = [&](Vector2 size, Vector2 at, Color color) {
        auto* o = GameObject::CreateWith<RectTransform>("Image");
        o->transform().SetParent(&canvasObject->transform(), false);
        static_cast<RectTransform&>(o->transform()).SetSizeDelta(size);
        static_cast<RectTransform&>(o->transform()).SetAnchoredPosition(at);
        o->AddComponent<Image>().SetColor(color);
    };
    // A text alone for a frame; then the text (a batch of its own on its glyph atlas) and, after it, 800
    // images in one batch of 4,800 vertices, the last of them large.
    auto* label = GameObject::CreateWith<RectTransform>("Label");
    label->transform().SetParent(&canvasObject->transform(), false);
    static_cast<RectTransform&>(label->transform()).SetSizeDelta({120, 80});
    static_cast<RectTransform&>(label->transform()).SetAnchoredPosition({0, 200});
    auto& text = label->AddComponent<Text>();
    text.SetText("WW");
    text.SetFontSize(40);
    text.SetColor(Color(1, 1, 1, 1));
    FrameHost::Instance().Step();
    const Color green(0.1f, 0.8f, 0.2f, 1), red(0.9f, 0.1f, 0.1f, 1);
    for (int i = 0; i < 799; ++i) ui({12, 12}, {0, 0}, green);
    ui({60, 60}, {-100, -100}, red);
    FrameHost::Instance().Step();
    target.Grab();
    EXPECT_TRUE(Near(target.Pixel({180, 320}), green, 3)) << "the small images";
    EXPECT_TRUE(Near(target.Pixel({80, 220}), red, 3)) << "the last image";
}

INSTANTIATE_TEST_SUITE_P(Backends, SceneRenderTest, ::testing::Values(Kind::Gl, Kind::Software),
                         [](const auto& info) { return std::string(render_test::NameOf(info.param)); });
INSTANTIATE_TEST_SUITE_P(Backends, DepthRenderTest, ::testing::Values(Kind::Gl),
                         [](const auto& info) { return std::string(render_test::NameOf(info.param)); });

}  // namespace
