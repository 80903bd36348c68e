/*
 * Plays four looping or one-shot UI widget animations on freshly built objects and checks them by
 * stepping the frame host, then reading back scale, anchors, position or active state. No real
 * time passes: an animation advances only when Seconds steps frames, so two reads with no step
 * between them show what a call did at once. The tests centre on how Play, Stop and the object's
 * active state interact.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tween/Tweens.hpp"
#include "ui/widgets/UiGlint.hpp"
#include "ui/widgets/UiNotification.hpp"
#include "ui/widgets/UiPulse.hpp"
#include "ui/widgets/UiScaleBounce.hpp"

namespace corvane {
namespace {

class AnimationTest : public testsupport::CleanEngineTest {
protected:
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product
    // just below a whole number loses none: 0.3 s gives 18 frames, 1.1 s gives 66.
    static void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        engine::FrameHost::Instance().StepFrames(frames);
    }
    static float ScaleX(engine::GameObject& o) { return o.transform().localScale().x; }
};

TEST_F(AnimationTest, APulseStartedOnAnInactiveObjectRunsOnceTheObjectIsActive) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Badge");
    object->SetActive(false);
    auto& pulse = object->AddComponent<UiPulse>();
    pulse.Play();
    Seconds(0.3f);
    EXPECT_EQ(ScaleX(*object), 1.0f);
    // Play on the inactive object must not even create a tween; the request waits for the
    // activation below, with no second Play.
    EXPECT_EQ(tween::Tweens::ActiveCount(), 0);
    object->SetActive(true);
    Seconds(0.3f);
    EXPECT_LT(ScaleX(*object), 1.0f);
    EXPECT_GT(ScaleX(*object), 0.94f);
}

TEST_F(AnimationTest, PlayTwiceStartsOnce) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Button");
    auto& bounce = object->AddComponent<UiScaleBounce>();
    bounce.Play();
    const int running = tween::Tweens::ActiveCount();
    Seconds(0.2f);
    // By the last check a bounce that carried on has run 0.3 s, while a restarted one would have
    // run only 0.1 s and sit below this value.
    const float partway = ScaleX(*object);
    bounce.Play();
    EXPECT_EQ(tween::Tweens::ActiveCount(), running);
    Seconds(0.1f);
    EXPECT_GT(ScaleX(*object), partway);  // not restarted from the initial scale
}

TEST_F(AnimationTest, StopSnapsBackOnAnInactiveObjectAndEasesBackOnAnActiveOne) {
    for (bool pulse : {true, false}) {
        SCOPED_TRACE(pulse ? "pulse" : "bounce");
        // Both widgets share one test body, so static engine state is reset on each pass, not just
        // once per test.
        engine::StaticReset::RunAll();
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Widget");
        // The casts give both branches one type; the two widget references alone have no common
        // type for the conditional.
        UiAnimation& animation = pulse ? static_cast<UiAnimation&>(object->AddComponent<UiPulse>())
                                       : static_cast<UiAnimation&>(object->AddComponent<UiScaleBounce>());
        animation.Play();
        Seconds(0.3f);
        ASSERT_NE(ScaleX(*object), 1.0f);
        animation.Stop();
        // Six frames after Stop the scale must still be off 1, which rules out a snap; 0.7 s after
        // Stop it must have arrived.
        Seconds(0.1f);
        EXPECT_NE(ScaleX(*object), 1.0f) << "eases back on an active object";
        Seconds(0.6f);
        EXPECT_NEAR(ScaleX(*object), 1.0f, 1e-4f);

        animation.Play();
        Seconds(0.3f);
        ASSERT_NE(ScaleX(*object), 1.0f);
        object->SetActive(false);  // deactivation stops: on an inactive object the scale snaps back
        // No frame is stepped since SetActive, so the scale has to be restored within that call.
        EXPECT_EQ(ScaleX(*object), 1.0f);
    }
}

TEST_F(AnimationTest, ADeactivatedGlintStaysStoppedUntilPlayedAgain) {
    engine::GameObject* button = engine::GameObject::CreateWith<engine::RectTransform>("Button");
    static_cast<engine::RectTransform&>(button->transform()).SetSizeDelta({400, 100});
    engine::GameObject* stripe = engine::GameObject::CreateWith<engine::RectTransform>("Stripe");
    stripe->transform().SetParent(&button->transform(), false);
    auto& stripeRect = static_cast<engine::RectTransform&>(stripe->transform());
    stripeRect.SetSizeDelta({40, 100});
    auto& glint = button->AddComponent<UiGlint>();
    glint._glintStripe = &stripeRect;
    glint.Play();
    EXPECT_TRUE(stripe->activeSelf());
    Seconds(1.1f);
    EXPECT_GT(stripeRect.anchorMin().x, 0.0f);  // sweeping after its 0.9 s wait

    // Unlike a Play that is still pending, one cut off by deactivation must not resume on
    // reactivation.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(stripe->activeSelf());
    EXPECT_FALSE(glint.Active());
    const engine::Vector2 at = stripeRect.anchorMin();
    // Longer than the 0.9 s wait, so a sweep that had secretly restarted would have moved the
    // stripe by now.
    Seconds(1.2f);
    EXPECT_EQ(stripeRect.anchorMin(), at);
    glint.Play();
    EXPECT_TRUE(stripe->activeSelf());
    EXPECT_EQ(stripeRect.anchorMin(), glint._startAnchor);
}

TEST_F(AnimationTest, ANotificationHopsAndComesBackToItsStartEachCycle) {
    engine::GameObject* badge = engine::GameObject::CreateWith<engine::RectTransform>("Badge");
    engine::GameObject* bubble = engine::GameObject::CreateWith<engine::RectTransform>("Bubble");
    bubble->transform().SetParent(&badge->transform(), false);
    auto& bubbleRect = static_cast<engine::RectTransform&>(bubble->transform());
    bubbleRect.SetAnchoredPosition({10, 20});
    badge->SetActive(false);  // authored as a prefab is: the bubble is known before the badge first shows
    auto& notification = badge->AddComponent<UiNotification>();
    notification._notificationBubble = &bubbleRect;
    badge->SetActive(true);
    notification.Play();
    // The hop lifts the bubble 30 units from its start: y goes from 20 to about 50 here and is
    // back near 20 at 1.2 s.
    Seconds(0.3f);
    EXPECT_NEAR(bubbleRect.anchoredPosition().y, 50.0f, 1.0f);
    Seconds(0.9f);
    EXPECT_NEAR(bubbleRect.anchoredPosition().y, 20.0f, 1.0f);
    notification.Stop();
    EXPECT_FALSE(bubble->activeSelf());
}

}  // namespace
}  // namespace corvane
