// The small geometry helpers: Bézier curves, the attack-decay easing, moves along a curve, integer-grid
// helpers, the gradient writer, rectangle edges and the single layer.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Gradient.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Material.hpp"
#include "services/geometry/Bezier.hpp"
#include "services/geometry/EaseFactory.hpp"
#include "services/geometry/RectTransformExtensions.hpp"
#include "services/geometry/SingleLayer.hpp"
#include "services/geometry/SpriteGradient.hpp"
#include "services/geometry/TweenBezierExtensions.hpp"
#include "services/geometry/Vector2IntExtensions.hpp"
#include "services/geometry/Vector3IntExtensions.hpp"
#include "tween/Tweens.hpp"

using namespace corvane;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(BezierTest, PointsClampTheirParameterAndOnlyTheQuadraticTangentExtrapolates) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(4, 0, 2), p3(6, 6, 6);
    ExpectNear(Bezier::GetPoint(p0, p1, p2, 1.5f), p2);
    ExpectNear(Bezier::GetPoint(p0, p1, p2, -0.5f), p0);
    ExpectNear(Bezier::GetPoint(p0, p1, p2, 0.5f), {1.5f, 1.0f, 0.5f});  // 0.25 p0 + 0.5 p1 + 0.25 p2
    // 2 (1 - t)(p1 - p0) + 2 t (p2 - p1) at t = 1.5: -1 (1, 2, 0) + 3 (3, -2, 2).
    ExpectNear(Bezier::GetTangent(p0, p1, p2, 1.5f), {8.0f, -8.0f, 6.0f});
    EXPECT_FLOAT_EQ(Bezier::GetPoint(0.0f, 0.0f, 0.0f, 1.0f, 0.5f), 0.125f);
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, 2.0f), p3);
    ExpectNear(Bezier::GetTangent(p0, p1, p2, p3, 2.0f), (p3 - p2) * 3.0f);
    ExpectNear(Bezier::GetTangent(p0, p1, p2, p3, -1.0f), (p1 - p0) * 3.0f);
    const Vector2 q = Bezier::GetPoint(Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(q.x, 0.25f);
    EXPECT_FLOAT_EQ(q.y, 0.5f);
}

TEST(EaseAttackDecayTest, RunsFromZeroToOneWithPiecesMeetingInValueAndSlope) {
    const float T = 2.0f;
    struct Case {
        float attack, decay;
    } cases[] = {{0.2f, 0.2f}, {0.5f, 0.5f}, {0.0f, 0.3f}, {0.3f, 0.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attack " << c.attack << ", decay " << c.decay);
        const tween::EaseFunction ease = EaseFactory::EaseAttackDecay(c.attack, c.decay);
        EXPECT_NEAR(ease(0.0f, T, 0, 0), 0.0f, 1e-6f);
        EXPECT_NEAR(ease(T, T, 0, 0), 1.0f, 1e-5f);
        float previous = 0.0f;
        for (int i = 1; i <= 200; ++i) {
            const float v = ease(T * static_cast<float>(i) / 200.0f, T, 0, 0);
            ASSERT_TRUE(std::isfinite(v));
            EXPECT_GE(v, previous - 1e-6f) << "rises at step " << i;
            previous = v;
        }
        // Value and slope agree on both sides of each joint.
        for (float joint : {c.attack * T, T - c.decay * T}) {
            const float h = 1e-3f;
            const float below = ease(joint - h, T, 0, 0), at = ease(joint, T, 0, 0), above = ease(joint + h, T, 0, 0);
            if (joint - h > 0 && joint + h < T) {
                EXPECT_NEAR(below, at, 2e-3f);
                EXPECT_NEAR(above, at, 2e-3f);
                EXPECT_NEAR((at - below) / h, (above - at) / h, 0.02f);
            }
        }
    }
}

TEST(EaseAttackDecayTest, RatiosAddingUpToMoreThanOneOrNotUsableAreRefused) {
    try {
        EaseFactory::EaseAttackDecay(0.6f, 0.5f);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Sum of attack and decay ratio must not be bigger than 1.");
    }
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (auto [a, d] : {std::pair{-0.1f, 0.2f}, {0.2f, -0.1f}, {nan, 0.2f}, {0.2f, inf}})
        EXPECT_THROW(EaseFactory::EaseAttackDecay(a, d), std::invalid_argument) << a << ", " << d;
}

class BezierMoveTest : public ::testing::Test {
protected:
    void SetUp() override { engine::StaticReset::RunAll(); }
    void TearDown() override { engine::StaticReset::RunAll(); }
};

// A move passes its first point at the start and its last at the end, in world space or under its parent.
TEST_F(BezierMoveTest, AMovePassesItsEndPointsAtTheStartAndTheEnd) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    auto* o = engine::GameObject::Create("Mover");
    o->transform().SetParent(&parent->transform(), false);
    const Vector3 p0(1, 1, 0), p1(2, 5, 0), p2(4, 5, 1), p3(6, 0, 2);
    struct Case {
        const char* name;
        bool local, cubic;
    } cases[] = {{"world, quadratic", false, false},
                 {"world, cubic", false, true},
                 {"local, quadratic", true, false},
                 {"local, cubic", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& t = o->transform();
        tween::Tween move = c.local ? (c.cubic ? TweenBezierExtensions::DOLocalBezierMove(t, p0, p1, p2, p3, 1.0f)
                                               : TweenBezierExtensions::DOLocalBezierMove(t, p0, p1, p2, 1.0f))
                                    : (c.cubic ? TweenBezierExtensions::DOBezierMove(t, p0, p1, p2, p3, 1.0f)
                                               : TweenBezierExtensions::DOBezierMove(t, p0, p1, p2, 1.0f));
        move.SetEase(tween::Ease::Linear);
        auto at = [&] { return c.local ? t.localPosition() : t.position(); };
        tween::Tweens::Update(0.0f, 0.0f);
        ExpectNear(at(), p0);
        tween::Tweens::Update(0.5f, 0.5f);
        ExpectNear(at(), c.cubic ? Bezier::GetPoint(p0, p1, p2, p3, 0.5f) : Bezier::GetPoint(p0, p1, p2, 0.5f));
        tween::Tweens::Update(0.6f, 0.6f);
        ExpectNear(at(), c.cubic ? p3 : p2);
    }
    // The mover's destruction ends its move.
    tween::Tween move = TweenBezierExtensions::DOBezierMove(o->transform(), p0, p1, p2, 1.0f);
    engine::Object::DestroyImmediate(o);
    tween::Tweens::Update(0.5f, 0.5f);
    EXPECT_FALSE(move.IsActive());
}

TEST(IntegerVectorTest, RotationsBoundsCentresAndLengths) {
    EXPECT_EQ(Vector2IntExtensions::RotateCW({2, 3}), Vector2Int(3, -2));
    EXPECT_EQ(Vector2IntExtensions::RotateCCW({2, 3}), Vector2Int(-3, 2));
    EXPECT_EQ(Vector2IntExtensions::Abs({-2, 3}), Vector2Int(2, 3));
    EXPECT_EQ(Vector3IntExtensions::XZ({1, 2, 3}), Vector2Int(1, 3));

    struct Case {
        std::vector<Vector2Int> points;
        Vector2Int min, size;
    } cases[] = {
        {{{1, 5}, {4, 2}}, {1, 2}, {3, 3}},
        {{{7, -3}}, {7, -3}, {0, 0}},
        {{{-1, 0}, {2, 8}, {0, -4}}, {-1, -4}, {3, 12}},
    };
    for (const Case& c : cases) {
        const engine::RectInt bounds = Vector2IntExtensions::GetBounds(c.points);
        EXPECT_EQ(bounds.min(), c.min);
        EXPECT_EQ(bounds.size, c.size);
        EXPECT_EQ(bounds.max(), c.min + c.size);
    }
    const std::vector<Vector3Int> cells = {{1, 5, -2}, {4, 2, 3}};
    const engine::BoundsInt box = Vector3IntExtensions::GetBounds(cells);
    EXPECT_EQ(box.position, Vector3Int(1, 2, -2));
    EXPECT_EQ(box.size, Vector3Int(3, 3, 5));
    ExpectNear(Vector3IntExtensions::GetCenter(cells), {2.5f, 3.5f, 0.5f});

    // Empty sequences: bounds and lengths refuse them, centres are zero.
    EXPECT_THROW(Vector2IntExtensions::GetBounds({}), std::invalid_argument);
    EXPECT_THROW(Vector3IntExtensions::GetBounds({}), std::invalid_argument);
    EXPECT_THROW(Vector3IntExtensions::GetTotalLength({}), std::invalid_argument);
    const Vector2 none = Vector2IntExtensions::GetCenter({});
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);

    const std::vector<Vector3> path = {{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    EXPECT_FLOAT_EQ(Vector3IntExtensions::GetTotalLength(path), 7.0f);
    EXPECT_FLOAT_EQ(Vector3IntExtensions::GetTotalLength(std::vector<Vector3>{{1, 2, 3}}), 0.0f);
    EXPECT_FLOAT_EQ(Vector3IntExtensions::Max({1, -7, 3}), 7.0f);

    std::vector<Vector2> points = {{1, 2}, {5, 0}};
    Vector2IntExtensions::MirrorVertical(points, {1, 4});
    Vector2IntExtensions::Scale(points, 2.0f);
    EXPECT_EQ(points[0].x, 0.0f);
    EXPECT_EQ(points[0].y, 4.0f);
    EXPECT_EQ(points[1].x, 8.0f);
    EXPECT_EQ(points[1].y, 8.0f);
}

TEST(SpriteGradientTest, KeysFillTheirSlotsAndTheRestStayMagentaWithTimeMinusOne) {
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 0, 1, 1), 1.0f}}, {{0.5f, 0.25f}});
    engine::Material material;
    SpriteGradient::SetGradient(gradient, material);
    EXPECT_EQ(material.GetColor("_Color0"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(material.GetFloat("_ColorTime1"), 1.0f);
    EXPECT_EQ(material.GetFloat("_Alpha0"), 0.5f);
    EXPECT_EQ(material.GetFloat("_AlphaTime0"), 0.25f);
    for (int i = 2; i < 8; ++i) {
        EXPECT_EQ(material.GetColor("_Color" + std::to_string(i)), engine::Color(1, 0, 1, 1)) << i;
        EXPECT_EQ(material.GetFloat("_ColorTime" + std::to_string(i)), -1.0f) << i;
    }
    EXPECT_EQ(material.GetFloat("_Alpha1"), -1.0f);
    EXPECT_EQ(material.GetInt("_Colors"), 2);
    EXPECT_EQ(material.GetInt("_Alphas"), 1);

    // A gradient holds at most eight keys of each kind; the writer reads no more.
    std::vector<engine::Gradient::ColorKey> many;
    for (int i = 0; i < 12; ++i) many.push_back({engine::Color(0, 1, 0, 1), static_cast<float>(i) / 11.0f});
    gradient.SetKeys(many, {});
    SpriteGradient::SetGradient(gradient, material);
    EXPECT_EQ(material.GetInt("_Colors"), 8);
    EXPECT_EQ(material.GetInt("_Alphas"), 0);
    EXPECT_EQ(material.GetColor("_Color7"), engine::Color(0, 1, 0, 1));
}

TEST(SpriteGradientTest, TheEngineGradientBlendsBetweenItsKeys) {
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 0, 1, 1), 1.0f}}, {{0.0f, 0.5f}});
    const engine::Color middle = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(middle.r, 0.75f);
    EXPECT_FLOAT_EQ(middle.b, 0.25f);
    EXPECT_FLOAT_EQ(middle.a, 0.0f);  // one alpha key holds everywhere
    EXPECT_EQ(gradient.Evaluate(-1.0f), engine::Color(1, 0, 0, 0));
    EXPECT_EQ(gradient.Evaluate(2.0f), engine::Color(0, 0, 1, 0));
}

TEST(LayoutHelpersTest, EdgesKeepTheOtherOffsetAndALayerTakesOnlyZeroToThirtyOne) {
    engine::StaticReset::RunAll();
    auto* o = engine::GameObject::CreateWith<engine::RectTransform>("Rect");
    auto& rect = static_cast<engine::RectTransform&>(o->transform());
    rect.SetOffsetMin({3, 4});
    rect.SetOffsetMax({-5, -6});
    RectTransformExtensions::SetLeft(rect, 10);
    RectTransformExtensions::SetBottom(rect, 20);
    RectTransformExtensions::SetRight(rect, 30);
    RectTransformExtensions::SetTop(rect, 40);
    EXPECT_EQ(rect.offsetMin().x, 10.0f);
    EXPECT_EQ(rect.offsetMin().y, 20.0f);
    EXPECT_EQ(rect.offsetMax().x, -30.0f);
    EXPECT_EQ(rect.offsetMax().y, -40.0f);
    engine::StaticReset::RunAll();

    SingleLayer layer;
    layer.LayerIndex(5);
    EXPECT_EQ(layer.Mask(), 32);
    for (int refused : {40, 32, -1}) {
        layer.LayerIndex(refused);
        EXPECT_EQ(layer.LayerIndex(), 5) << refused;
    }
    layer.LayerIndex(31);
    EXPECT_EQ(static_cast<unsigned>(layer.Mask()), 1u << 31);
}

}  // namespace
