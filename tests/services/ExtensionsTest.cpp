/*
 * Pins the results of small helpers for strings, layers, dates, geometry, colours, sequences and
 * scene objects with worked values. The text, layer, geometry and colour helpers are called on
 * plain values and need no set-up. The date test overrides the engine's clock and local offset,
 * and the scene object and renderer tests create objects in global state, so these three reset the
 * engine before and after their checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/DateTime.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/StaticReset.hpp"
#include "services/extensions/BoundsExtensions.hpp"
#include "services/extensions/ColorExtension.hpp"
#include "services/extensions/DateTimeExtensions.hpp"
#include "services/extensions/IEnumerableExtensions.hpp"
#include "services/extensions/LayerMaskExtensions.hpp"
#include "services/extensions/RectExtensions.hpp"
#include "services/extensions/RendererExtensions.hpp"
#include "services/extensions/SceneObjectExtensions.hpp"
#include "services/extensions/StringExtensions.hpp"
#include "services/extensions/Vector2Extensions.hpp"
#include "services/extensions/Vector3Extensions.hpp"

namespace corvane {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(StringExtensions, CamelCaseToUnderscoreCase) {
    // An underscore goes before a capital unless the capital opens the string or follows a space,
    // a tab or another underscore, so "ABC" becomes "a_b_c" and the tab case gains none. A leading
    // underscore is lost: "_Start" gives "start".
    const std::pair<const char*, const char*> cases[] = {
        {"LevelStart", "level_start"},
        {"Level Start", "level start"},
        {"Level_Start", "level_start"},
        {"ABC", "a_b_c"},
        {"levelStart", "level_start"},
        {"", ""},
        {"_Start", "start"},
        {"Ad\tShown", "ad\tshown"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(StringExtensions::CamelCaseToUnderscoreCase(input), expected) << input;
    }
}

TEST(StringExtensions, ColorizeAndNamedColours) {
    // Each channel becomes two hex digits: 0.2 * 255 = 51 is 33, 0.4 * 255 = 102 is 66 and 1.0 is
    // FF. Alpha is left out of the tag.
    EXPECT_EQ(StringExtensions::Colorize("hi", {0.2f, 0.4f, 1.0f, 0.1f}), "<color=#3366FF>hi</color>");
    EXPECT_EQ(StringExtensions::Red("x"), "<color=#FF0000>x</color>");
    EXPECT_EQ(StringExtensions::Yellow("x"), "<color=#FFEB04>x</color>");
    EXPECT_EQ(StringExtensions::Gray("x"), "<color=#808080>x</color>");
    EXPECT_EQ(StringExtensions::Cyan("x"), "<color=#00FFFF>x</color>");
    EXPECT_EQ(StringExtensions::Black("x"), "<color=#000000>x</color>");
}

TEST(StringExtensions, ContainsExtended) {
    EXPECT_FALSE(StringExtensions::ContainsExtended(std::nullopt, "a", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::ContainsExtended("Level Start", "Start", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::ContainsExtended("Level Start", "start", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::ContainsExtended("Level Start", "START", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringExtensions::ContainsExtended("abc", "", StringComparison::OrdinalIgnoreCase));
}

TEST(LayerMaskExtensions, AllBitsContainLayersZeroToThirty) {
    for (int layer = 0; layer < 31; ++layer) {
        EXPECT_TRUE(LayerMaskExtensions::ContainsLayer(-1, layer)) << layer;
    }
    // Mask -1 has bit 31 set as well, yet layer 31 does not count as contained.
    EXPECT_FALSE(LayerMaskExtensions::ContainsLayer(-1, 31));
    EXPECT_TRUE(LayerMaskExtensions::ContainsLayer(1 << 3, 35));  // the layer is taken mod 32
    EXPECT_FALSE(LayerMaskExtensions::ContainsLayer(1 << 3, 4));
}

TEST(DateTimeExtensions, EpochAndSecondsSince) {
    engine::StaticReset::RunAll();
    // At 10.5 s after the epoch both functions agree; the value half a second before it, -0.5 s,
    // is the one that separates them.
    const engine::DateTime utc(1970, 1, 1, 0, 0, 10, 500, engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToEpochUnixTimestamp(utc), 10);
    EXPECT_EQ(DateTimeExtensions::ToSeconds(utc), 10);
    const engine::DateTime before(1969, 12, 31, 23, 59, 59, 500, engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToEpochUnixTimestamp(before), -1);  // rounded down
    EXPECT_EQ(DateTimeExtensions::ToSeconds(before), 0);              // cut towards zero

    // A local time is converted with the device's offset; ToSeconds ignores the kind.
    engine::DateTime::SetLocalOffsetForTests(engine::TimeSpan(2, 0, 0));
    // Two o'clock at an offset of two hours is midnight UTC, hence 0; read without the offset it
    // is 2 * 3600 = 7200.
    const engine::DateTime local(1970, 1, 1, 2, 0, 0, 0, engine::DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::ToEpochUnixTimestamp(local), 0);
    EXPECT_EQ(DateTimeExtensions::ToSeconds(local), 7200);

    const engine::DateTime now(2026, 5, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    engine::DateTime::SetUtcNowForTests(now);
    // A tick is 100 ns, so 10,000,000 make a second. In tenths, 22.5 goes to 22 and 23.5 to 24,
    // which is why both neighbours are tested.
    const engine::DateTime ago = now - engine::TimeSpan(22'500'000);  // 2.25 s
    EXPECT_DOUBLE_EQ(DateTimeExtensions::SecondsSince(ago, 1), 2.2);  // tie to the even digit
    EXPECT_DOUBLE_EQ(DateTimeExtensions::SecondsSince(now - engine::TimeSpan(23'500'000), 1), 2.4);
    EXPECT_DOUBLE_EQ(DateTimeExtensions::SecondsSince(ago, 0), 2.0);
    // A negative digit count switches rounding off, while 16 digits are refused with an exception.
    EXPECT_DOUBLE_EQ(DateTimeExtensions::SecondsSince(ago, -1), 2.25);
    EXPECT_THROW(DateTimeExtensions::SecondsSince(ago, 16), std::out_of_range);
    // The overrides are static and would reach later tests. The checks above are non-fatal, so
    // these lines run even after one of them fails.
    engine::DateTime::SetUtcNowForTests(std::nullopt);
    engine::DateTime::SetLocalOffsetForTests(std::nullopt);
    engine::StaticReset::RunAll();
}

TEST(GeometryExtensions, BoundsRectanglesAndPadding) {
    // Bounds takes centre and size: the second box spans x 2 to 4, y -1 to 3 and z -2 to 0. Joined
    // with the first, -1 to 1 on each axis, that runs from (-1, -1, -2) to (4, 3, 1). Rect takes
    // x, y, width and height, and the XZ form puts z in place of y.
    const std::vector<engine::Bounds> boxes = {engine::Bounds({0, 0, 0}, {2, 2, 2}),
                                               engine::Bounds({3, 1, -1}, {2, 4, 2})};
    const engine::Bounds all = BoundsExtensions::GetBounds(boxes);
    EXPECT_EQ(all.min(), Vector3(-1, -1, -2));
    EXPECT_EQ(all.max(), Vector3(4, 3, 1));
    EXPECT_EQ(BoundsExtensions::ToRect(boxes[1]), engine::Rect(2, -1, 2, 4));
    EXPECT_EQ(BoundsExtensions::ToRectXZ(boxes[1]), engine::Rect(2, -2, 2, 2));

    // Padding is the total per axis, half on each side: x is 1 - 2 / 2 = 0 with width 10 + 2, y is
    // 2 - 4 / 2 = 0 with height 20 + 4.
    EXPECT_EQ(RectExtensions::AddPadding(engine::Rect(1, 2, 10, 20), Vector2(2, 4)), engine::Rect(0, 0, 12, 24));
    EXPECT_EQ(RectExtensions::AddPadding(engine::Rect(1, 2, 10, 20), 2.0f), engine::Rect(0, 1, 12, 22));

    const std::vector<Vector2> points = {{1, 5}, {-2, 3}, {4, -1}};
    EXPECT_EQ(Vector2Extensions::GetBounds(points), engine::Rect(-2, -1, 6, 6));
    // The centre is the mean of the points, not the middle of their bounds: x is (1 - 2 + 4) / 3 =
    // 1 and y is (5 + 3 - 1) / 3. No points give (0, 0).
    EXPECT_EQ(Vector2Extensions::GetCenter(points), Vector2(1, 7.0f / 3.0f));
    EXPECT_EQ(Vector2Extensions::GetCenter(std::vector<Vector2>{}), Vector2(0, 0));

    const std::vector<Vector3> path = {{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    // The segments are 5 (a 3-4-5 triangle) and 2 long. A single point has length 0, while an
    // empty path throws.
    EXPECT_FLOAT_EQ(Vector3Extensions::GetTotalLength(path), 7.0f);
    EXPECT_EQ(Vector3Extensions::GetTotalLength(std::vector<Vector3>{{1, 1, 1}}), 0.0f);
    EXPECT_THROW(Vector3Extensions::GetTotalLength(std::vector<Vector3>{}), std::invalid_argument);
    const engine::Bounds spanned = Vector3Extensions::GetBounds(path);
    EXPECT_EQ(spanned.center, Vector3(1.5f, 2, 1));
    EXPECT_EQ(spanned.size(), Vector3(3, 4, 2));
    // The largest component by absolute value, so -7 counts as 7.
    EXPECT_EQ(Vector3Extensions::Max({1, -7, 3}), 7.0f);
    EXPECT_EQ(Vector3Extensions::GetCenter(path), Vector3(2, 8.0f / 3.0f, 2.0f / 3.0f));
}

TEST(GeometryExtensions, SwizzlesAndRotations) {
    EXPECT_EQ(Vector2Extensions::XZ({1, 2}, 5), Vector3(1, 5, 2));
    // The second argument fills the axis that the name leaves out: XZ puts 5 in y, ZY puts it in
    // x.
    EXPECT_EQ(Vector2Extensions::ZY({1, 2}, 5), Vector3(5, 2, 1));
    EXPECT_EQ(Vector3Extensions::XZ({1, 2, 3}), Vector2(1, 3));
    // Quarter turns swap the components and flip one sign, so they are compared exactly. Rotate
    // takes degrees, positive counter-clockwise, and is compared with a tolerance.
    EXPECT_EQ(Vector2Extensions::RotateCCW({1, 2}), Vector2(-2, 1));
    EXPECT_EQ(Vector2Extensions::RotateCW({1, 2}), Vector2(2, -1));
    const Vector2 quarter = Vector2Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(quarter.x, 0, 1e-6);
    EXPECT_NEAR(quarter.y, 1, 1e-6);
    EXPECT_EQ(Vector3Extensions::Abs({-1, 2, -3}), Vector3(1, 2, 3));

    // Pitch by y about x, after a turn by x about -y: forward (0, 0, 1) turned by x = 90 points to -x.
    const Vector3 turned = Vector2Extensions::ToRotation({90, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(turned.x, -1, 1e-5);
    EXPECT_NEAR(turned.z, 0, 1e-5);
    const Vector3 pitched = Vector2Extensions::ToRotation({0, 90}) * Vector3(0, 0, 1);
    EXPECT_NEAR(pitched.y, -1, 1e-5);
}

TEST(ColorExtension, ChannelsAndSaturation) {
    const engine::Color c(0.2f, 0.4f, 0.6f, 0.5f);
    EXPECT_EQ(ColorExtension::WithG(c, 1), engine::Color(0.2f, 1, 0.6f, 0.5f));
    EXPECT_EQ(ColorExtension::WithA(c, 1).a, 1);
    // Amount 0 leaves the weighted brightness in the colour channels, here 0.06 + 0.236 + 0.066 =
    // 0.362, and amount 1 returns the colour as it was. Alpha is not touched.
    const engine::Color grey = ColorExtension::Saturation(c, 0);
    const float g = 0.3f * 0.2f + 0.59f * 0.4f + 0.11f * 0.6f;
    EXPECT_FLOAT_EQ(grey.r, g);
    EXPECT_FLOAT_EQ(grey.b, g);
    EXPECT_EQ(grey.a, 0.5f);
    EXPECT_EQ(ColorExtension::Saturation(c, 1), c);
}

TEST(IEnumerableExtensions, DistinctKeepsTheFirstOfEachKeyLazily) {
    const std::vector<std::string> words = {"apple", "avocado", "banana", "blueberry", "cherry", "apricot"};
    int keyCalls = 0;
    auto distinct = IEnumerableExtensions::Distinct(words, [&](const std::string& w) {
        ++keyCalls;
        return w[0];
    });
    EXPECT_EQ(keyCalls, 0);  // nothing is read before iterating
    auto it = distinct.begin();
    EXPECT_EQ(*it, "apple");
    // One word has been read so far. Advancing then passes over avocado, blueberry and apricot,
    // whose first letters were already seen.
    EXPECT_EQ(keyCalls, 1);
    std::vector<std::string> rest;
    for (++it; it != distinct.end(); ++it) {
        rest.push_back(*it);
    }
    EXPECT_EQ(rest, (std::vector<std::string>{"banana", "cherry"}));
}

TEST(SceneObjectExtensions, GetBoundsSpansTheCollidersOfTheObjectAndItsActiveChildrenOnTheGround) {
    engine::StaticReset::RunAll();
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto& own = root->AddComponent<engine::BoxCollider>();
    own.size = {2, 2, 2};  // x -1..1, z -1..1
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    child->transform().SetPosition({5, 10, 3});
    child->AddComponent<engine::BoxCollider>();  // x 4.5..5.5, z 2.5..3.5
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->transform().SetParent(&root->transform());
    hidden->transform().SetPosition({-50, 0, -50});
    hidden->AddComponent<engine::BoxCollider>();
    hidden->SetActive(false);

    // The height (y) plays no part; the inactive child's box is left out.
    EXPECT_EQ(SceneObjectExtensions::GetBounds(*root), engine::Rect(-1, -1, 6.5f, 4.5f));
    EXPECT_EQ(SceneObjectExtensions::GetBounds(*child), engine::Rect(4.5f, 2.5f, 1, 1));
    engine::StaticReset::RunAll();
}

TEST(RendererExtensions, SetPropertyBlockReachesEveryRenderer) {
    engine::StaticReset::RunAll();
    engine::GameObject* object = engine::GameObject::Create("Renderers");
    auto& a = object->AddComponent<engine::MeshRenderer>();
    auto& b = object->AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    block.SetColor("_BaseColor", engine::Color(0.25f, 0.5f, 0.75f, 1));
    // The null entry must be skipped without stopping the loop, so the renderer after it still
    // gets the block.
    const std::vector<engine::MeshRenderer*> renderers = {&a, nullptr, &b};
    RendererExtensions::SetPropertyBlock(renderers, block);
    for (const engine::MeshRenderer* renderer : {&a, &b}) {
        ASSERT_TRUE(renderer->HasPropertyBlock());
        EXPECT_EQ(renderer->propertyBlock().GetColor("_BaseColor"), engine::Color(0.25f, 0.5f, 0.75f, 1));
    }
    engine::StaticReset::RunAll();
}

}  // namespace
}  // namespace corvane
