/*
 * Pins down the numbers of the easing functions and of keyframe curves, and how eases are found by
 * name. Evaluate takes the elapsed time and the duration and returns progress, where 0 is the
 * start and 1 the end, though some eases leave that range on the way. Curves keep their keys
 * sorted by time and hold the end values outside them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tween/AnimationCurve.hpp"
#include "tween/Ease.hpp"

using tween::Ease;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the order of the enum: an ease is covered if it stands from Unset up to, but not
    // including, Custom. Unset is the exception in the round trip, as its name parses to the
    // default ease.
    for (int i = static_cast<int>(Ease::Unset); i < static_cast<int>(Ease::Custom); ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(tween::EaseName(ease)));
        EXPECT_NEAR(tween::Evaluate(ease, 0, 2), 0, 1e-4);
        EXPECT_NEAR(tween::Evaluate(ease, 2, 2), 1, 1e-4);
        // The name round-trips through the parser.
        EXPECT_EQ(tween::TryParseEase(tween::EaseName(ease)), ease == Ease::Unset ? tween::DefaultEase : ease);
    }
}

// Samples worked out by hand. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and Unset gives the same
// because it falls back to the default. OutBounce touches 1 at 1 / 2.75, the end of its first arc.
TEST(EaseTest, KnownValuesInTheMiddle) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.785398f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(tween::EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t, 1), c.expected, 1e-4);
    }
    // Back eases overshoot, elastic ones ring past the end.
    EXPECT_GT(tween::Evaluate(Ease::OutBack, 0.6f, 1), 1.0f);
    EXPECT_LT(tween::Evaluate(Ease::InBack, 0.2f, 1), 0.0f);
    EXPECT_GT(tween::Evaluate(Ease::OutElastic, 0.15f, 1), 1.0f);
    // A duration of 0 is already at its end.
    EXPECT_EQ(tween::Evaluate(Ease::InQuad, 0, 0), 1.0f);
}

// Matching ignores case. For an unknown name TryParseEase returns an empty result and EaseFromName
// throws. "Custom" is refused too, although the enum has it.
TEST(EaseTest, NamesFromData) {
    EXPECT_EQ(tween::EaseFromName("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(tween::EaseFromName("outback"), Ease::OutBack);
    EXPECT_EQ(tween::EaseFromName("default"), tween::DefaultEase);
    EXPECT_EQ(tween::DefaultEase, Ease::OutQuad);
    EXPECT_FALSE(tween::TryParseEase("Custom"));
    EXPECT_FALSE(tween::TryParseEase("Wobble"));
    EXPECT_THROW(tween::EaseFromName("Wobble"), std::invalid_argument);
}

TEST(AnimationCurveTest, EvaluatesBetweenAndOutsideItsKeys) {
    auto line = engine::AnimationCurve::Linear(0, 0, 2, 4);
    auto smooth = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // An infinite tangent makes a step: the value stays 1 up to the second key and is 5 exactly on
    // it.
    engine::AnimationCurve step{engine::Keyframe(0, 1, 0, INFINITY), engine::Keyframe(1, 5, INFINITY, 0)};
    // Keys given out of order are sorted.
    engine::AnimationCurve peak{engine::Keyframe(1, 0), engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1)};
    // Smooth at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. Before the first key and after the
    // last the line stays at 0 and 4.
    struct Case {
        const engine::AnimationCurve* curve;
        float time;
        float expected;
    } cases[] = {
        {&line, 1, 2},     {&line, -1, 0}, {&line, 3, 4},    {&smooth, 0.5f, 0.5f}, {&smooth, 0.25f, 0.15625f},
        {&step, 0.99f, 1}, {&step, 1, 5},  {&peak, 0.5f, 1}, {&peak, 0.25f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-4);
    }
    // Without keys the curve is 0; with one key it has that key's value at other times too.
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(engine::AnimationCurve{engine::Keyframe(0.4f, 7)}.Evaluate(0.9f), 7.0f);
}

TEST(AnimationCurveTest, KeysStayOrderedAndUnique) {
    engine::AnimationCurve curve;
    // AddKey returns the place the key got after sorting. A second key at a time already taken
    // gives -1 and leaves the first one's value, 3, as it was.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 4), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 3);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.keys().front().time, 0.5f);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}
