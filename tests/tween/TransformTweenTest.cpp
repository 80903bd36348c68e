/*
 * Runs transform tweens on freshly created objects and compares the resulting rotation, scale and
 * position with values worked out by hand. Each test creates its tweens, steps the frame host
 * through the fixture's Frames, and reads the transform back, so time moves on only in those
 * calls. Steps are 0.1 s unless a test passes its own, which makes five default frames the halfway
 * point of a one-second tween. Most tweens use a linear ease so that the halfway value is plain
 * arithmetic.
 */
#include <cmath>

#include "TweenFixture.hpp"
#include "engine/GameObject.hpp"
#include "tween/TransformTweens.hpp"

using tween::Ease;
using tween::RotateMode;
using tween::Tween;

namespace {

float ZDegrees(const engine::Transform& t) { return t.localEulerAngles().z; }

// Compares each axis on its own, so a failure shows which component is off; the tolerance is
// absolute and does not scale with the values.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(TweenTest, RotationTakesTheShortWayOrGoesBeyond360) {
    struct Case {
        const char* name;
        float startZ;
        float targetZ;
        RotateMode mode;
        // Example: from 0 to 200 the short way is -160 degrees, so halfway is -80, read back as
        // 280. With FastBeyond360 the same target is a turn of +200, and halfway is 100.
        float halfwayZ;  // in [0, 360)
    } cases[] = {
        {"short way over zero", 350, 10, RotateMode::Fast, 0},
        {"short way back", 10, 350, RotateMode::Fast, 0},
        {"short way, 200 is -160", 0, 200, RotateMode::Fast, 280},
        {"beyond 360: one turn", 0, 360, RotateMode::FastBeyond360, 180},
        {"beyond 360: the long way", 0, 200, RotateMode::FastBeyond360, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = engine::GameObject::Create("rotor");
        object->transform().SetLocalEulerAngles({0, 0, c.startZ});
        tween::DOLocalRotate(object->transform(), {0, 0, c.targetZ}, 1, c.mode).SetEase(Ease::Linear);
        Frames(5);
        float z = ZDegrees(object->transform());
        // Angles wrap, so the smaller of the direct and the wrapped difference counts. A reading
        // of 359.98 against 0 differs by 359.98 directly but by only 0.02 the other way round.
        EXPECT_NEAR(std::min(std::abs(z - c.halfwayZ), 360 - std::abs(z - c.halfwayZ)), 0, 0.05f);
        Frames(5);
        // A target of 360 is read back as 0, so the target is brought into the same range first.
        float end = std::fmod(c.targetZ, 360.0f);
        float zEnd = ZDegrees(object->transform());
        EXPECT_NEAR(std::min(std::abs(zEnd - end), 360 - std::abs(zEnd - end)), 0, 0.05f);
    }
}

TEST_F(TweenTest, FlipAboutTwoAxesEndsOnTheTargetRotation) {
    auto* object = engine::GameObject::Create("block");
    tween::DOLocalRotate(object->transform(), {-180, 0, 0}, 0.375f, RotateMode::Fast).SetEase(Ease::Linear);
    // Four frames make 0.4 s, a little past the 0.375 s duration, so the last step has to stop at
    // the target and not overshoot it.
    Frames(4);
    auto expected = engine::Quaternion::Euler(-180, 0, 0);
    // Half a turn about x equals half turns about both y and z, so Euler angles could differ for
    // the same rotation. Quaternions q and -q also mean the same rotation, hence the absolute
    // value of the dot product.
    float dot = std::abs(engine::Quaternion::Dot(object->transform().localRotation(), expected));
    EXPECT_NEAR(dot, 1, 1e-4);
}

TEST_F(TweenTest, PunchSwingsOutAndComesBack) {
    auto* object = engine::GameObject::Create("star");
    auto& t = object->transform();
    // No vibration, elasticity 1: out to the full punch at half time, back at the end.
    tween::DOPunchScale(t, {1.25f, 1.25f, 1.25f}, 0.5f, 0, 1);
    Frames(2, 0.05);
    EXPECT_GT(t.localScale().x, 1.5f);
    Frames(3, 0.05);
    // 0.25 s of 0.5 s have passed: the start scale 1 plus the whole punch of 1.25 gives 2.25.
    ExpectNear(t.localScale(), {2.25f, 2.25f, 2.25f});
    Frames(5, 0.05);
    ExpectNear(t.localScale(), {1, 1, 1});

    // With vibrato the far swings go below the start, less with lower elasticity.
    auto* other = engine::GameObject::Create("bar");
    float lowest = 1;
    tween::DOPunchScale(other->transform(), {0.1f, 0.1f, 0}, 0.5f, 7, 1).OnUpdate([&] {
        lowest = std::min(lowest, other->transform().localScale().x);
    });
    Frames(50, 0.01);
    // The punch is 0.1, so a scale under 0.96 means the swing back went more than 0.04 below the
    // start.
    EXPECT_LT(lowest, 0.96f);
    ExpectNear(other->transform().localScale(), {1, 1, 1});
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturns) {
    auto* object = engine::GameObject::Create("tree");
    auto& t = object->transform();
    float widest = 0;
    bool moved = false;
    tween::DOShakeScale(t, 1, engine::Vector3(0.5f, 0.5f, 0.5f), 10, 90, false).OnUpdate([&] {
        engine::Vector3 d = t.localScale() - engine::Vector3::one();
        widest = std::max({widest, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
        // Once set, the flag stays set. The limit is on the squared length, so 1e-4 stands for an
        // offset of 0.01.
        moved = moved || d.sqrMagnitude() > 1e-4f;
    });
    Frames(100, 0.01);
    EXPECT_TRUE(moved);
    EXPECT_LE(widest, 0.5f + 1e-4f);
    ExpectNear(t.localScale(), {1, 1, 1});

    // A rotation shake that loops forever keeps going and ends each loop at the start rotation.
    auto* tree = engine::GameObject::Create("tree2");
    Tween shake = tween::DOShakeRotation(tree->transform(), 0.5f, 1, 0, 180, false).SetLoops(-1);
    // Ten frames are 1 s, exactly two loops of 0.5 s, so the rotation is read at a loop boundary,
    // where it must match the start.
    Frames(10);
    EXPECT_TRUE(shake.IsActive());
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(tree->transform().localRotation(), {})), 1, 1e-4);
}

TEST_F(TweenTest, PathMovesAtAnEvenSpeedThroughItsPoints) {
    auto* object = engine::GameObject::Create("coin");
    auto& t = object->transform();
    // The path begins at the object's current position, the origin, and is 4 units long. At 0.5 s
    // it has covered 2 units and is at the corner; at 0.7 s it has covered 2.8, which is 0.8 up
    // the second leg.
    tween::DOLocalPath(t, {{2, 0, 0}, {2, 2, 0}}, 1).SetEase(Ease::Linear);
    Frames(5);
    ExpectNear(t.localPosition(), {2, 0, 0});
    Frames(2);
    ExpectNear(t.localPosition(), {2, 0.8f, 0});
    Frames(3);
    ExpectNear(t.localPosition(), {2, 2, 0});

    auto* curved = engine::GameObject::Create("curved");
    tween::DOLocalPath(curved->transform(), {{1, 1, 0}, {2, 0, 0}}, 1, tween::PathType::CatmullRom,
                       tween::PathMode::Full3D, 10)
        .SetEase(Ease::Linear);
    Frames(5);
    ExpectNear(curved->transform().localPosition(), {1, 1, 0}, 0.02f);  // symmetric path: the middle point
    Frames(5);
    ExpectNear(curved->transform().localPosition(), {2, 0, 0});
}

TEST_F(TweenTest, AxisMovesAndScalesKeepTheOtherAxes) {
    auto* object = engine::GameObject::Create("hud");
    auto& t = object->transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({1, 1, 1});
    // All three tweens run on one transform at once, and two of them write its position. Each must
    // change its own axis only, or it would undo the other's progress. The object has no parent,
    // so the world y set by DOMoveY can be read from the local position.
    tween::DOLocalMoveX(t, -0.3f, 0.2f);
    tween::DOScaleZ(t, 4, 0.2f);
    tween::DOMoveY(t, 7, 0.2f);
    Frames(2);
    ExpectNear(t.localPosition(), {-0.3f, 7, 3});
    ExpectNear(t.localScale(), {1, 1, 4});
}
