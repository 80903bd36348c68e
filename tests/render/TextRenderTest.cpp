// Text drawn by OpenGL from glyph atlases: laid out as the software renderer lays out its rendered strings,
// and one atlas per face and size however often the strings change.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "RenderTarget.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FontAsset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"

using namespace engine;
using render_test::Kind;

namespace {

// Where a frame shows ink: the bounds of the pixels the red text lit, and how much red it holds.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    long long amount = 0;
};

Ink InkOf(const render_test::RenderTarget& target) {
    Ink ink;
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            const std::uint8_t* p = &target.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) +
                                                  static_cast<std::size_t>(x)) *
                                                 4];
            const int red = p[0] - p[1];
            if (red <= 0) continue;
            ink.amount += red;
            if (red < 96) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

class TextRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        StaticReset::RunAll();
        Console::SetEcho(false);
        Screen::SetSize(360, 640);
        auto* o = GameObject::Create("Camera");
        o->transform().SetPosition({0, 0, -10});
        auto& camera = o->AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = Color(0, 0, 0, 1);
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>().UpdateRect();
    }
    void TearDown() override {
        target.Close();
        StaticReset::RunAll();
        Console::SetEcho(true);
    }

    Text& Label(std::string_view text, Vector2 size, Vector2 at, float fontSize, TextAnchor anchor, bool wrap,
                const char* font = nullptr) {
        auto* o = GameObject::CreateWith<RectTransform>("Label");
        o->transform().SetParent(&canvas->transform(), false);
        static_cast<RectTransform&>(o->transform()).SetSizeDelta(size);
        static_cast<RectTransform&>(o->transform()).SetAnchoredPosition(at);
        auto& label = o->AddComponent<Text>();
        if (font) label.SetFont(std::make_shared<FontAsset>(font));
        label.SetText(text);
        label.SetEnableAutoSizing(false);
        label.SetFontSize(fontSize);
        label.SetAlignment(anchor);
        label.SetEnableWordWrapping(wrap);
        label.SetColor(Color(1, 0, 0, 1));
        return label;
    }

    GameObject* canvas = nullptr;
    render_test::RenderTarget target;
};

// Both backends put the same string in the same place: the ink's bounds agree within two pixels (the two
// rasterise a glyph's edge pixels differently, and the software renderer's string is one image scaled as a
// whole), and the amount of ink within 6 %.
TEST_F(TextRenderTest, GlyphsFromTheAtlasLandWhereTheSoftwareRendererPutsItsString) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 size;
        float fontSize;
        TextAnchor anchor;
        bool wrap;
        const char* font;
    } cases[] = {
        {"one line, left", "Corvane 1234", {300, 80}, 40, TextAnchor::MiddleLeft, false, nullptr},
        {"wrapped, centred", "the quick brown fox jumps over", {200, 240}, 32, TextAnchor::MiddleCenter, true, nullptr},
        {"line break, right", "AB\nlonger line", {300, 160}, 32, TextAnchor::UpperRight, false, nullptr},
        {"bold face", "WAVE", {300, 100}, 48, TextAnchor::LowerCenter, false, "DejaVuSans-Bold"},
        {"accents",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xC3\xA9t\xC3\xA9",
         {300, 100},
         40,
         TextAnchor::MiddleCenter,
         false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text& label = Label(c.text, c.size, {0, 0}, c.fontSize, c.anchor, c.wrap, c.font);
        if (!target.Open(Kind::Gl, 360, 640)) GTEST_SKIP() << "no OpenGL context";
        FrameHost::Instance().Step();
        target.Grab();
        const Ink gl = InkOf(target);
        target.Close();
        ASSERT_TRUE(target.Open(Kind::Software, 360, 640));
        FrameHost::Instance().Step();
        target.Grab();
        const Ink software = InkOf(target);
        target.Close();
        ASSERT_GE(software.right, 0) << "the software renderer drew nothing";
        EXPECT_NEAR(gl.left, software.left, 2);
        EXPECT_NEAR(gl.right, software.right, 2);
        EXPECT_NEAR(gl.top, software.top, 2);
        EXPECT_NEAR(gl.bottom, software.bottom, 2);
        EXPECT_NEAR(static_cast<double>(gl.amount), static_cast<double>(software.amount),
                    0.06 * static_cast<double>(software.amount));
        Object::DestroyImmediate(&label.gameObject());
    }
}

// A count that changes every frame and a label in another face: one atlas for each face and size, and the
// count keeps showing its digits as they change.
TEST_F(TextRenderTest, ChangingStringsDrawFromOneAtlasPerFaceAndSize) {
    if (!target.Open(Kind::Gl, 360, 640)) GTEST_SKIP() << "no OpenGL context";
    Text& count = Label("0%", {200, 80}, {0, 100}, 40, TextAnchor::MiddleCenter, false);
    Label("Level", {200, 80}, {0, -100}, 40, TextAnchor::MiddleCenter, false, "DejaVuSerif");
    FrameHost::Instance().Step();
    EXPECT_EQ(target.gl->liveTexts(), 2u);
    for (int percent = 1; percent <= 100; ++percent) {
        count.SetText(std::to_string(percent) + "%");
        FrameHost::Instance().Step();
    }
    EXPECT_EQ(target.gl->liveTexts(), 2u);
    target.Grab();
    EXPECT_GT(InkOf(target).amount, 0);
    // A second size of the count's face is an atlas of its own.
    count.SetFontSize(20);
    FrameHost::Instance().Step();
    EXPECT_EQ(target.gl->liveTexts(), 3u);
}

}  // namespace
