/*
 * Paints frames through the SDL backend and checks the resulting pixels and cache counters. A test
 * opens the window, builds objects, steps FrameHost to draw and calls Grab before it reads
 * colours; without a new Grab the checks would see an older picture. Many expected places come
 * from the engine itself, through the camera's projection or the frame's draw list, so projection
 * and painting are checked against one another. Positions are logical units of a 360 x 640 screen
 * with y up, while the read-back buffer is half that size with y down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SdlFixture.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/backend/sdl/SdlTextCache.hpp"
#include "engine/backend/sdl/SdlTextureCache.hpp"
#include "engine/render/RenderSystem.hpp"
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
#include "engine/world/Sprite.hpp"
#include "engine/world/TextMesh.hpp"
#include "engine/world/Texture2D.hpp"

using namespace engine;

namespace {

// The cast is unchecked: it is valid for objects made by CreateWith with a RectTransform, not for
// those from plain Create.
RectTransform& RT(GameObject* o) { return static_cast<RectTransform&>(o->transform()); }

GameObject* MakeCanvas(int sortingOrder = 0) {
    auto* o = GameObject::CreateWith<RectTransform>("Canvas");
    auto& canvas = o->AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.UpdateRect();
    return o;
}

// Size and position are in logical units, the position measured from the parent's centre: {-100,
// 200} on the 360 x 640 canvas centres an object at screen (80, 520).
GameObject* UiObject(const char* name, GameObject* parent, Vector2 size, Vector2 anchoredPosition) {
    auto* o = GameObject::CreateWith<RectTransform>(name);
    o->transform().SetParent(&parent->transform(), false);
    RT(o).SetSizeDelta(size);
    RT(o).SetAnchoredPosition(anchoredPosition);
    return o;
}

// The screen centre of the command drawn for `object` in the last frame.
Vector2 CentreOf(const GameObject* object) {
    // Takes the first command that belongs to the object. When there is none the test is marked as
    // failed but goes on with (0, 0), since a fatal assertion cannot be used in a function that
    // returns a value; pixel checks that follow then read the screen's corner.
    for (const auto& c : RenderSystem::Instance().drawList().commands())
        if (c.object == object) return c.ScreenRect().center();
    ADD_FAILURE() << "nothing drawn for " << object->name();
    return {};
}

}  // namespace

class SdlRenderTest : public SdlTest {
protected:
    // Places the camera 10 units in front of the z = 0 plane, a distance the depths and sizes in
    // the tests rely on. The background's 0.1 reads back as 26, from 0.1 * 255 = 25.5.
    Camera* MakeCamera() {
        auto* o = GameObject::Create("Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition({0, 0, -10});
        auto* cam = &o->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0.1f, 0.1f, 0.1f, 0);  // a transparent background still paints opaque
        return cam;
    }
};

TEST_F(SdlRenderTest, SceneOfMeshImageAndTextIsPaintedWhereTheEngineProjectsIt) {
    Open();
    Camera* camera = MakeCamera();

    // A 2 x 2 quad whose yellow vertex colours times the cyan material colour give green.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetColors(std::vector<Color>(4, Color(1, 1, 0, 1)));
    auto* quad = GameObject::Create("Quad");
    quad->AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = quad->AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>());
    // The material is left at its defaults; cyan comes from the property block, and (1, 1, 0)
    // times (0, 1, 1) is (0, 1, 0).
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color(0, 1, 1, 1));
    renderer.SetPropertyBlock(block);

    auto* canvas = MakeCanvas();
    auto* panel = UiObject("Panel", canvas, {80, 80}, {-100, 200});
    panel->AddComponent<Image>().SetColor(Color(0.1f, 0.2f, 0.9f, 1));
    // Half-transparent white over the quad's right half: UI paints over the world and blends.
    auto* veil = UiObject("Veil", canvas, {40, 40}, {30, 0});
    // Spans 10 to 50 logical units right of the centre. The quad reaches about 55, as one world
    // unit at this distance is 640 / 11.55 logical ones.
    veil->AddComponent<Image>().SetColor(Color(1, 1, 1, 0.5f));
    auto* label = UiObject("Label", canvas, {300, 80}, {0, -200});
    auto& text = label->AddComponent<Text>();
    text.SetText("Hello");
    text.SetEnableAutoSizing(false);
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color(1, 1, 0, 1));

    FrameHost::Instance().Step();
    EXPECT_EQ(window->framesPainted(), 1);
    Grab();

    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    // Sampling 15 units left of the centre stays clear of the veil.
    EXPECT_TRUE(ColourNear(Pixel({centre.x - 15, centre.y}), 0, 255, 0)) << "mesh centre";
    const Vector3 corner = camera->WorldToScreenPoint({-0.85f, 0.85f, 0});
    EXPECT_TRUE(ColourNear(Pixel({corner.x, corner.y}), 0, 255, 0)) << "inside the quad's corner";
    const Vector3 outside = camera->WorldToScreenPoint({-1.3f, 0, 0});
    EXPECT_TRUE(ColourNear(Pixel({outside.x, outside.y}), 26, 26, 26)) << "background beside the quad";

    EXPECT_TRUE(ColourNear(Pixel(CentreOf(panel)), 26, 51, 230)) << "image";
    // Half of white plus half of green: red and blue are 0.5 * 255, about 128, and green stays
    // 255.
    EXPECT_TRUE(ColourNear(Pixel(CentreOf(veil)), 128, 255, 128, 8)) << "veil over the quad";
    EXPECT_TRUE(ColourNear(Pixel({5, 5}), 26, 26, 26)) << "clear colour";

    // The text's yellow pixels sit centred in the label's box.
    const Vector2 labelCentre = CentreOf(label);
    const Vector2 tl = window->ScreenToTarget({labelCentre.x - 150, labelCentre.y + 40});
    const Vector2 br = window->ScreenToTarget({labelCentre.x + 150, labelCentre.y - 40});
    int count = 0, minX = width, maxX = -1, minY = height, maxY = -1;
    for (int y = static_cast<int>(tl.y); y < static_cast<int>(br.y); ++y)
        for (int x = static_cast<int>(tl.x); x < static_cast<int>(br.x); ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Counts nearly pure yellow; darker pixels at the glyph edges are skipped, and the
            // background at 26 is far below the first two limits.
            if (p[0] > 200 && p[1] > 200 && p[2] < 90) {
                ++count;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    // Has to be fatal and come first: with nothing found, minX is 180 and maxX is -1, whose mean
    // of 89.5 would pass the horizontal check against 90.
    ASSERT_GT(count, 40) << "no text painted";
    const Vector2 target = window->ScreenToTarget(labelCentre);
    EXPECT_NEAR((minX + maxX) / 2.0f, target.x, 4.0f);
    EXPECT_NEAR((minY + maxY) / 2.0f, target.y, 5.0f);
    // 40 logical pixels at half scale: capitals about 15 target pixels tall.
    EXPECT_GT(maxY - minY, 8);
    EXPECT_LT(maxY - minY, 25);

    // Steady frames reuse the rendered string.
    FrameHost::Instance().StepFrames(3);
    EXPECT_EQ(window->textCache().renders(), 1u);
}

TEST_F(SdlRenderTest, TexturesKeepTheirOrientationAndAreUploadedOnlyWhenChanged) {
    Open();
    // A 2 x 2 texture, rows bottom first: red, green at the bottom; blue, white on top.
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel32(0, 0, Color32(255, 0, 0));
    texture->SetPixel32(1, 0, Color32(0, 255, 0));
    texture->SetPixel32(0, 1, Color32(0, 0, 255));
    texture->SetPixel32(1, 1, Color32(255, 255, 255));
    texture->Apply();
    auto* canvas = MakeCanvas();
    auto* picture = UiObject("Picture", canvas, {200, 200}, {0, 0});
    picture->AddComponent<Image>().SetSprite(Sprite::Create(texture));

    FrameHost::Instance().Step();
    Grab();
    const Vector2 c = CentreOf(picture);
    struct Case {
        Vector2 offset;
        int r, g, b;
    };
    // Each texel covers 100 x 100 units with its centre 50 from the middle on both axes. Offsets
    // of 70 lie outside those centres, where even a smoothing filter has no neighbour to blend in.
    const Case cases[] = {
        {{-70, -70}, 255, 0, 0}, {{70, -70}, 0, 255, 0}, {{-70, 70}, 0, 0, 255}, {{70, 70}, 255, 255, 255}};
    for (const Case& k : cases)
        EXPECT_TRUE(ColourNear(Pixel({c.x + k.offset.x, c.y + k.offset.y}), k.r, k.g, k.b, 10))
            << "offset " << k.offset.x << ", " << k.offset.y;
    FrameHost::Instance().StepFrames(3);
    EXPECT_EQ(window->textureCache().uploads(), 1u);

    // A changed texture is uploaded again.
    texture->SetPixel32(0, 0, Color32(255, 0, 255));
    texture->Apply();
    FrameHost::Instance().Step();
    Grab();
    EXPECT_EQ(window->textureCache().uploads(), 2u);
    EXPECT_TRUE(ColourNear(Pixel({c.x - 70, c.y - 70}), 255, 0, 255, 10));
}

TEST_F(SdlRenderTest, RadialFillShowsOnlyTheFilledPart) {
    Open();
    auto* canvas = MakeCanvas();
    auto* dial = UiObject("Dial", canvas, {200, 200}, {0, 0});
    auto& image = dial->AddComponent<Image>();
    image.SetColor(Color(1, 0, 0, 1));
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = 2;  // from the top
    image.fillClockwise = true;
    // A quarter of 360 degrees is 90, so the fill runs from twelve to three o'clock.
    image.SetFillAmount(0.25f);
    FrameHost::Instance().Step();
    Grab();
    const Vector2 c = CentreOf(dial);
    // Clockwise from the top, a quarter covers the upper-right quadrant only.
    EXPECT_TRUE(ColourNear(Pixel({c.x + 50, c.y + 50}), 255, 0, 0));
    EXPECT_TRUE(ColourNear(Pixel({c.x - 50, c.y + 50}), 0, 0, 0));
    EXPECT_TRUE(ColourNear(Pixel({c.x + 50, c.y - 50}), 0, 0, 0));
    EXPECT_TRUE(ColourNear(Pixel({c.x - 50, c.y - 50}), 0, 0, 0));
}

TEST_F(SdlRenderTest, ManyCommandsInOneFrameStayInBatchesWithoutGrowingCaches) {
    Open();
    auto texture = std::make_shared<Texture2D>(4, 4, Color32(200, 100, 50));
    auto sprite = Sprite::Create(texture);
    auto* canvas = MakeCanvas();
    // A grid of 20 x 20 cells, 16 units wide and 17 apart. Cell 0 is centred at 180 - 170 = 10
    // across and 320 - 170 = 150 up, cell 399 at 333 and 473, so the whole grid fits the screen.
    // Rows have an even length, so plain and textured cells keep to the same columns in each row.
    for (int i = 0; i < 400; ++i) {
        auto* cell = UiObject("Cell", canvas, {16, 16},
                              {static_cast<float>(i % 20) * 17 - 170, static_cast<float>(i / 20) * 17 - 170});
        auto& img = cell->AddComponent<Image>();
        if (i % 2)
            img.SetSprite(sprite);
        else
            img.SetColor(Color(0, 0.5f, 1, 1));
    }
    FrameHost::Instance().StepFrames(2);
    Grab();
    // The 200 textured cells share one texture, and the 200 coloured ones add no entry.
    EXPECT_EQ(window->textureCache().size(), 1u);
    EXPECT_EQ(window->textureCache().uploads(), 1u);
    // First row: an untinted cell then a textured one.
    EXPECT_TRUE(ColourNear(Pixel({180 - 170, 320 - 170}), 0, 128, 255));
    EXPECT_TRUE(ColourNear(Pixel({180 - 153, 320 - 170}), 200, 100, 50));
}

TEST_F(SdlRenderTest, MeshTrianglesArePaintedFarToNearAndThoseBehindTheCameraAreDropped) {
    Open();
    Camera* camera = MakeCamera();
    // Listed near first: painting in list order would let the far (blue) triangle cover the near (red)
    // one. The third lies behind the camera; projected, it would mirror across the screen centre.
    auto mesh = std::make_shared<Mesh>();
    // Measured from the camera at z = -10, the depths are 9 for the first triangle, 11 for the
    // second and -5 for the third.
    mesh->SetVertices({{-1, -1, -1},
                       {0, 1.5f, -1},
                       {1, -1, -1},
                       {-2, -2, 1},
                       {0, 2, 1},
                       {2, -2, 1},
                       {-3, -3, -15},
                       {0, 3, -15},
                       {3, -3, -15}});
    mesh->SetTriangles({0, 1, 2, 3, 4, 5, 6, 7, 8});
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), white(1, 1, 1, 1);
    mesh->SetColors({red, red, red, blue, blue, blue, white, white, white});
    auto* object = GameObject::Create("Mesh");
    object->AddComponent<MeshFilter>().SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());

    FrameHost::Instance().Step();
    Grab();
    // On screen this point lies inside both the near and the far triangle, so its colour tells
    // which was painted last.
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, -1});
    EXPECT_TRUE(ColourNear(Pixel({centre.x, centre.y}), 255, 0, 0)) << "near triangle in front";
    // Inside the far triangle but below the near one on screen: -1.8 / 11 is about -0.16, while
    // the near triangle's lower edge is at -1 / 9, about -0.11.
    const Vector3 farOnly = camera->WorldToScreenPoint({-1.5f, -1.8f, 1});
    EXPECT_TRUE(ColourNear(Pixel({farOnly.x, farOnly.y}), 0, 0, 255)) << "far triangle around it";
    EXPECT_TRUE(ColourNear(Pixel({5, 5}), 26, 26, 26)) << "nothing from behind the camera";
}

TEST_F(SdlRenderTest, StringsAndTexturesNoLongerDrawnAreReleased) {
    // The run of 70 frames further down is far longer than this limit of 5, so the test does not
    // depend on the exact frame in which an entry is released.
    options.cacheFrames = 5;
    Open();
    auto* canvas = MakeCanvas();
    auto* label = UiObject("Label", canvas, {300, 80}, {0, 0});
    auto& text = label->AddComponent<Text>();
    text.SetText("first");
    auto* picture = UiObject("Picture", canvas, {50, 50}, {0, 100});
    auto& image = picture->AddComponent<Image>();
    // Both pointers live until the end of the test, so the first texture leaves the cache for lack
    // of use and not because it was destroyed.
    auto first = std::make_shared<Texture2D>(8, 8, Color32(255, 0, 0));
    auto second = std::make_shared<Texture2D>(8, 8, Color32(0, 255, 0));
    image.SetSprite(Sprite::Create(first));
    FrameHost::Instance().Step();
    EXPECT_EQ(window->textCache().size(), 1u);
    EXPECT_EQ(window->textureCache().size(), 1u);

    // A counter-like label and a swapped picture: the old entries go once unused for a while.
    text.SetText("second");
    image.SetSprite(Sprite::Create(second));
    FrameHost::Instance().Step();
    // The old entries were drawn one frame ago, still within the limit, hence two of each.
    EXPECT_EQ(window->textCache().size(), 2u);
    EXPECT_EQ(window->textureCache().size(), 2u);
    FrameHost::Instance().StepFrames(70);
    EXPECT_EQ(window->textCache().size(), 1u);
    EXPECT_EQ(window->textureCache().size(), 1u);
    EXPECT_EQ(window->textCache().renders(), 2u);
    Grab();
    EXPECT_TRUE(ColourNear(Pixel(CentreOf(picture)), 0, 255, 0));
}

TEST_F(SdlRenderTest, WorldTextIsSizedByItsDistanceFromTheCamera) {
    Open();
    Camera* camera = MakeCamera();
    auto* sign = GameObject::Create("Sign");
    auto& words = sign->AddComponent<TextMesh>();
    words.size = {4, 1};
    words.fontSize = 0.5f;  // world units per em
    words.color = Color(1, 1, 1, 1);
    words.SetText("HI");

    // Height in target pixels of the white glyphs around the sign's projected centre.
    auto glyphHeight = [&] {
        FrameHost::Instance().Step();
        Grab();
        // maxY stays at -1 when no pixel is bright enough, which gives a height of 0. The scan can
        // take in the whole frame because the sign is the one thing brighter than the background,
        // whose red of 26 is well under the limit of 110.
        int minY = height, maxY = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (rgba[(static_cast<std::size_t>(y) * width + x) * 4] > 110)
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
        return maxY < 0 ? 0 : maxY - minY + 1;
    };
    // At 10 units a 60-degree camera shows 11.5 units over 640 pixels: an em of 0.5 is about 28 logical,
    // 14 target pixels, capitals about 10.
    const int near = glyphHeight();
    EXPECT_GE(near, 7);
    EXPECT_LE(near, 14);
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(window->ScreenToTarget({centre.x, centre.y}).y, height / 2.0f, 1.0f);
    // Twice as far: half the size.
    sign->transform().SetPosition({0, 0, 10});
    const int far = glyphHeight();
    // A blank second frame cannot pass: with near at least 7 the expected value is 3.5 or more,
    // and a height of 0 misses that by more than 2.
    EXPECT_NEAR(far, near / 2.0, 2.0);
}

// Each text is drawn in its own font's face: the same words in the condensed face are narrower, and both
// faces' strings live side by side in the cache.
TEST_F(SdlRenderTest, EachTextIsDrawnInTheFaceOfItsFont) {
    Open();
    auto* canvas = MakeCanvas();
    auto& plain = UiObject("Plain", canvas, {340, 80}, {0, 100})->AddComponent<Text>();
    auto& narrow = UiObject("Narrow", canvas, {340, 80}, {0, -100})->AddComponent<Text>();
    plain.SetText("Einstellungen");
    narrow.SetText("Einstellungen");
    // The string is the same as in the other label, so the two cache entries expected below show
    // that the face is part of what tells entries apart.
    narrow.SetFont(std::make_shared<FontAsset>("DejaVuSansCondensed"));
    FrameHost::Instance().Step();
    EXPECT_EQ(window->textCache().size(), 2u);
    EXPECT_EQ(window->textCache().renders(), 2u);
    EXPECT_NE(window->textCache().FacePath("DejaVuSansCondensed"), window->textCache().FacePath("Default"));
    EXPECT_EQ(window->textCache().FacePath("NoSuchFace"), window->textCache().FacePath(""));

    // The painted width of each label's glyphs.
    Grab();
    auto inkWidth = [&](const Text& text) {
        const engine::Vector2 centre = CentreOf(&text.gameObject());
        int minX = width, maxX = -1;
        // Steps are in logical units, so a target pixel is visited about twice and the result is a
        // logical width. The bands of 30 around the label centres, y 420 and 220, do not overlap.
        for (float y = centre.y - 30; y <= centre.y + 30; y += 1)
            for (float x = 5; x < 355; x += 1)
                if (Pixel({x, y})[0] > 110)
                    minX = std::min(minX, static_cast<int>(x)), maxX = std::max(maxX, static_cast<int>(x));
        return maxX < 0 ? 0 : maxX - minX + 1;
    };
    const int wide = inkWidth(plain);
    const int slim = inkWidth(narrow);
    // Needed because a label with nothing painted has width 0, which would pass the comparison
    // with the wide one.
    EXPECT_GT(slim, 0);
    EXPECT_LT(slim, wide);
}
