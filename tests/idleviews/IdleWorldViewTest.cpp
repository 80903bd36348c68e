// The idle world's camera: panning with inertia along the island line, the pull back past its ends, the
// flights to a camera target and back, and what a drag or a tap does to the selection.

#include <cmath>

#include "IdleViewsFixture.hpp"
#include "engine/SmoothDamp.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/world/Plane.hpp"
#include "idle/views/PlaneExtensions.hpp"
#include "idle/views/IdleWorldCameraView.hpp"
#include "idle/views/IdleWorldView.hpp"
#include "idle/views/TransformExtensions.hpp"

namespace corvane::idle_test {
namespace {

class IdleWorldViewTest : public IdleViewsFixture {
protected:
    void SetUp() override {
        IdleViewsFixture::SetUp();
        OpenWorld();
        view = engine::GameObject::FindObjectOfType<IdleWorldView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->_camera, nullptr);
    }

    engine::Transform& Camera() { return view->_camera->transform(); }
    float CameraX() { return Camera().position().x; }

    engine::PointerEventData Pointer(engine::Vector2 position, engine::Vector2 delta = {}) {
        engine::PointerEventData data;
        data.position = position;
        data.delta = delta;
        return data;
    }
    // A finger put down at `from` and moved by `step` pixels each frame for `frames` frames, then held still
    // for a frame (so it leaves no fling) and lifted.
    void Drag(engine::Vector2 from, engine::Vector2 step, int frames) {
        engine::PointerEventData down = Pointer(from);
        view->OnBeginDrag(down);
        engine::Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            engine::PointerEventData move = Pointer(at, step);
            view->OnDrag(move);
            Run(1);
        }
        engine::PointerEventData still = Pointer(at);
        view->OnDrag(still);
        Run(1);
        engine::PointerEventData up = Pointer(at);
        view->OnEndDrag(up);
    }

    IdleWorldView* view = nullptr;
    const engine::Vector2 centre{540, 960};
};

TEST(SmoothDampTest, StepsLikeACriticallyDampedSpringAndStandsStillWithoutTime) {
    struct Case {
        float current, target, velocity, smoothTime, dt;
        float expected, expectedVelocity;
    };
    // omega = 2 / 0.25 = 8, x = 8 / 60, e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
    const float x = 8.0f / 60.0f;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float temp = (0.0f + 8.0f * 2500.0f) / 60.0f;
    const Case cases[] = {
        {2500, 0, 0, 0.25f, 1.0f / 60.0f, (2500 + temp) * e, (0 - 8 * temp) * e},
        {5, 5, 0, 0.4f, 1.0f / 60.0f, 5, 0},   // at the target: stays
        {5, 0, 3, 0.4f, 0.0f, 5, 3},           // no time: nothing moves, velocity kept
        {5, 0, 3, 0.4f, -0.1f, 5, 3},          // time running back: the same
        {5, 0, 3, 0.4f, std::nanf(""), 5, 3},  // not a number: the same
    };
    for (const Case& c : cases) {
        float velocity = c.velocity;
        EXPECT_NEAR(engine::Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.dt), c.expected, 1e-3f);
        EXPECT_NEAR(velocity, c.expectedVelocity, 1e-2f);
    }
    // Over many steps it settles on the target from either side.
    float value = 10, velocity = 0;
    for (int i = 0; i < 600; ++i) value = engine::Mathf::SmoothDamp(value, -3.0f, velocity, 0.5f, 1.0f / 60.0f);
    EXPECT_NEAR(value, -3.0f, 1e-3f);
}

TEST(TransformDataTest, LerpClampsAndBlendsRotationsTheShortWay) {
    const TransformData from{{0, 0, 0}, engine::Quaternion::identity()};
    const engine::Quaternion turned = engine::Quaternion::AngleAxis(90, engine::Vector3::up());
    // The same rotation with all signs flipped: the blend must not swing through the long way.
    const TransformData to{{10, 0, 0}, {-turned.x, -turned.y, -turned.z, -turned.w}};
    EXPECT_EQ(TransformData::Lerp(from, to, 2.0f).Position, (engine::Vector3{10, 0, 0}));
    EXPECT_EQ(TransformData::Lerp(from, to, -1.0f).Position, (engine::Vector3{0, 0, 0}));
    const TransformData half = TransformData::Lerp(from, to, 0.5f);
    EXPECT_FLOAT_EQ(half.Position.x, 5.0f);
    const engine::Vector3 forward = half.Rotation * engine::Vector3::forward();
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f);
}

TEST_F(IdleWorldViewTest, TheWorldAndItsCameraAreRegisteredWhileTheSceneLives) {
    ASSERT_TRUE(game().hasIdleWorldCamera());
    EXPECT_EQ(game().idleWorldCamera().Value, view->_camera);
    // The camera looks down on the ground's centre from the framing height.
    const engine::Ray ray = view->_camera->ScreenPointToRay(engine::Vector3{centre.x, centre.y, 0});
    float distance = 0;
    ASSERT_TRUE(engine::Plane(engine::Vector3::up(), engine::Vector3::zero()).Raycast(ray, distance));
    EXPECT_NEAR(ray.GetPoint(distance).z, 0.0f, 1e-3f);
    Request(false);
    Run(3);
    EXPECT_FALSE(game().isIdleWorld());
    EXPECT_FALSE(game().hasIdleWorldCamera());
    EXPECT_EQ(engine::GameObject::FindObjectOfType<IdleWorldView>(true), nullptr);
}

TEST_F(IdleWorldViewTest, AFlingIsCappedAndDecaysFasterTheFasterItIs) {
    game().ReplaceIdleIslandCameraLine(-500, 500);
    // 50 pixels in a 60th of a second is 3000 pixels per second: it starts at the cap.
    engine::PointerEventData down = Pointer(centre);
    view->OnBeginDrag(down);
    engine::PointerEventData move = Pointer(centre + engine::Vector2{-50, 0}, {-50, 0});
    view->OnDrag(move);
    view->OnEndDrag(move);
    EXPECT_FLOAT_EQ(view->velocity().magnitude(), 2500.0f);
    // The next frame decays it with the fast smooth time.
    engine::Vector2 expectedVelocity = view->velocity();
    engine::Vector2 acceleration;
    expectedVelocity = engine::Mathf::SmoothDamp(expectedVelocity, engine::Vector2::zero(), acceleration, 0.25f, Dt);
    const float xBefore = CameraX();
    Run(1);
    EXPECT_NEAR(view->velocity().x, expectedVelocity.x, 0.5f);
    // The inertia keeps panning the way the finger went (finger left, camera right), ever slower.
    EXPECT_GT(CameraX(), xBefore);
    for (int i = 0; i < 30; ++i) {
        const float speed = view->velocity().magnitude();
        const float smoothTime = 0.4f - 0.15f * std::min(speed / 2500.0f, 1.0f);
        expectedVelocity =
            engine::Mathf::SmoothDamp(expectedVelocity, engine::Vector2::zero(), acceleration, smoothTime, Dt);
        Run(1);
        EXPECT_NEAR(view->velocity().x, expectedVelocity.x, 1.0f) << "frame " << i;
    }
    RunSeconds(3);
    const float settled = CameraX();
    Run(10);
    EXPECT_NEAR(CameraX(), settled, 1e-3f);
}

TEST_F(IdleWorldViewTest, DraggingPastTheEndStopsFifteenBeyondAndEasesBack) {
    game().ReplaceIdleIslandCameraLine(-5, 7.5f);
    float highest = CameraX();
    engine::PointerEventData down = Pointer(centre);
    view->OnBeginDrag(down);
    engine::Vector2 at = centre;
    // A long swipe, a good way past the end.
    for (int i = 0; i < 60; ++i) {
        at += engine::Vector2{-30, 0};
        engine::PointerEventData move = Pointer(at, {-30, 0});
        view->OnDrag(move);
        Run(1);
        highest = std::max(highest, CameraX());
    }
    EXPECT_LE(highest, 7.5f + 15.0f + 1e-3f);
    EXPECT_NEAR(CameraX(), 22.5f, 0.05f);
    engine::PointerEventData still = Pointer(at);
    view->OnDrag(still);
    Run(1);
    engine::PointerEventData up = Pointer(at);
    view->OnEndDrag(up);
    RunSeconds(4);
    // Back on the line at its end; the pull keeps the speed it built up past the end and has no clamp against
    // overshooting, so it may settle a little inside the end.
    EXPECT_NEAR(CameraX(), 7.5f, 0.6f);
    EXPECT_LE(CameraX(), 7.5f + 1e-3f);
    // The camera only slides along x: height and depth stay the framing's.
    EXPECT_NEAR(Camera().position().y, 20.0f, 1e-3f);
    EXPECT_NEAR(Camera().position().z, -20.0f, 1e-3f);
}

TEST_F(IdleWorldViewTest, AFocusFliesToTheTargetAndOverwriteDecidesWhereTheReleaseGoes) {
    game().ReplaceIdleIslandCameraLine(-5, 60);
    const float start = CameraX();
    struct Case {
        float zoom;
        bool overwrite;
        float focusX, afterReleaseX;
    };
    // Zoom 1 puts the camera on the target point itself; zoom 0 frames it from the normal place.
    for (const Case c :
         {Case{0.0f, true, 30.0f, 30.0f}, Case{0.0f, false, 30.0f, 0.0f}, Case{1.0f, false, 30.0f, 0.0f}}) {
        game().ReplaceIdleCameraTargetPosition(engine::Vector3{30, 0, 0}, c.zoom, c.overwrite);
        Run(1);
        EXPECT_TRUE(view->focused());
        RunSeconds(1.1f);
        EXPECT_NEAR(CameraX(), c.focusX, 0.05f);
        if (c.zoom == 1.0f) {
            EXPECT_NEAR(Camera().position().y, 0.0f, 0.05f);
        }
        game().RemoveIdleCameraTargetPosition();
        RunSeconds(1.1f);
        EXPECT_FALSE(view->focused());
        EXPECT_NEAR(CameraX(), c.afterReleaseX + (c.overwrite ? 0.0f : start), 0.1f) << c.zoom << c.overwrite;
        // Put the free camera back where the next case starts.
        if (c.overwrite) {
            game().ReplaceIdleCameraTargetPosition(engine::Vector3{start, 0, 0}, 0, true);
            RunSeconds(1.1f);
            game().RemoveIdleCameraTargetPosition();
            RunSeconds(1.1f);
        }
    }
}

TEST_F(IdleWorldViewTest, ASecondFocusRestartsFromWhereTheCameraIs) {
    game().ReplaceIdleIslandCameraLine(-5, 60);
    game().ReplaceIdleCameraTargetPosition(engine::Vector3{40, 0, 0}, 0, false);
    RunSeconds(0.5f);
    const float midway = CameraX();
    EXPECT_GT(midway, 5.0f);
    EXPECT_LT(midway, 39.0f);
    game().ReplaceIdleCameraTargetPosition(engine::Vector3{-4, 0, 0}, 0, false);
    Run(2);
    // No jump back to where the first flight began: it goes on from where it is, toward the new target.
    EXPECT_LT(CameraX(), midway);
    EXPECT_GT(CameraX(), midway - 4.0f);
    RunSeconds(1.1f);
    EXPECT_NEAR(CameraX(), -4.0f, 0.05f);
}

TEST_F(IdleWorldViewTest, ADragClearsTheSelectionAndTheReleaseFollowsTheDrag) {
    game().ReplaceIdleIslandCameraLine(-5, 60);
    Area(0, 0)->ReplacePosition3(engine::Vector3{20, 0, 4});
    game().ReplaceIdleAreaSelected(0, 0);
    Run(2);
    ASSERT_TRUE(game().hasIdleCameraTargetPosition());
    EXPECT_FLOAT_EQ(game().idleCameraTargetPosition().Zoom, config->BuildingZoomOnFocus());
    EXPECT_TRUE(game().idleCameraTargetPosition().OverwriteFreeTransform);
    RunSeconds(1.1f);
    const float focusX = CameraX();
    EXPECT_NEAR(focusX, 20.0f, 0.05f);
    // A drag to the right pans the free camera left of the focus; the release flies there.
    Drag(centre, {30, 0}, 20);
    EXPECT_FALSE(game().hasIdleAreaSelected());
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());
    RunSeconds(1.1f);
    EXPECT_FALSE(view->focused());
    EXPECT_NEAR(CameraX(), view->freeTransformData().Position.x, 1e-3f);
    EXPECT_LT(CameraX(), focusX - 1.0f);
}

TEST_F(IdleWorldViewTest, ADragThatBeginsAndEndsWithinOneFramePansAsFarAsItWent) {
    // Through the engine's pointer input: press, a move past the drag threshold, the drag, a still move and
    // the release all land in the same frame (a quick swipe on a slow frame).
    auto& events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    game().ReplaceIdleIslandCameraLine(-60, 60);
    RunSeconds(0.5f);
    const float before = CameraX();
    // A point on empty world (not on a plot or a bubble).
    engine::Vector2 start{-1, -1};
    for (float y = 100; y < 1900 && start.x < 0; y += 50)
        if (events.RaycastTop({200, y}) == &view->gameObject()) start = {200, y};
    ASSERT_GE(start.x, 0.0f);
    const engine::Plane ground(engine::Vector3::up(), engine::Vector3::zero());
    const engine::Vector2 begun = start + engine::Vector2(12, 0), end = start + engine::Vector2(612, 0);
    const float expected = -(PlaneExtensions::GetInputPosition(ground, *view->_camera, end) -
                             PlaneExtensions::GetInputPosition(ground, *view->_camera, begun))
                                .x;
    ASSERT_LT(expected, -1.0f);
    engine::PointerInput::InjectDown(start);
    engine::PointerInput::InjectMove(begun);
    engine::PointerInput::InjectMove(end);
    engine::PointerInput::InjectMove(end);
    engine::PointerInput::InjectUp(end);
    Run(1);
    EXPECT_NEAR(CameraX() - before, expected, 0.05f);
    // Let go without speed: it stays there.
    RunSeconds(1.0f);
    EXPECT_NEAR(CameraX() - before, expected, 0.05f);
}

TEST_F(IdleWorldViewTest, ATapOrDragWithoutASelectionKeepsAnotherCameraTarget) {
    game().ReplaceIdleIslandCameraLine(-5, 60);
    // A target set by a level-up, not by a selection.
    game().ReplaceIdleCameraTargetPosition(engine::Vector3{10, 0, 0}, 0.8f, false);
    Run(1);
    engine::PointerEventData tap = Pointer(centre);
    view->OnPointerClick(tap);
    Drag(centre, {10, 0}, 3);
    EXPECT_TRUE(game().hasIdleCameraTargetPosition());
    EXPECT_TRUE(view->focused());
    // An area without a position asks for no flight (the area views place every area: one is taken away).
    game().RemoveIdleCameraTargetPosition();
    Area(0, 1)->RemovePosition3();
    Run(1);
    game().ReplaceIdleAreaSelected(0, 1);
    Run(2);
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());
}

TEST_F(IdleWorldViewTest, OpeningAndClosingAgainLeavesNothingBehind) {
    game().ReplaceIdleAreaSelected(0, 0);
    game().ReplaceIdleCameraTargetPosition(engine::Vector3{3, 0, 0}, 0.5f, true);
    Run(5);
    auto close = [&] {
        Request(false);
        Run(3);
        ASSERT_FALSE(game().isIdleWorld());
    };
    close();
    RunSeconds(1);
    // After the first visit the pooled screens wait for the next; from then on every visit ends where it began.
    const int entities = game().count();
    const std::size_t objects = engine::GameObject::All().size();
    const int tweens = tween::Tweens::ActiveCount();
    for (int i = 0; i < 10; ++i) {
        OpenWorld();
        game().ReplaceIdleAreaSelected(0, 0);
        game().ReplaceIdleCameraTargetPosition(engine::Vector3{3, 0, 0}, 0.5f, true);
        Run(5);
        close();
        RunSeconds(1);
    }
    EXPECT_EQ(game().count(), entities);
    EXPECT_EQ(engine::GameObject::All().size(), objects);
    EXPECT_EQ(tween::Tweens::ActiveCount(), tweens);
    EXPECT_FALSE(game().hasIdleWorldCamera());
    EXPECT_FALSE(game().hasIdleRevertProperties());
}

}  // namespace
}  // namespace corvane::idle_test
