/*
 * Checks how a camera maps between world points, screen pixels and rays, and which camera counts
 * as the main one. The expected numbers assume a screen of 1080 by 1920 pixels with its origin at
 * the bottom left, and the z of a screen point is its distance in front of the camera. Cameras are
 * built by MakeCamera from small descriptions, so the same checks run over perspective and
 * orthographic views.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Plane.hpp"

using namespace engine;

namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    // Vertical field of view in degrees for a perspective camera, but half the visible height in
    // world units for an orthographic one.
    float fovOrSize;
    Vector3 position;
    Vector3 euler;
};

Camera& MakeCamera(const CameraCase& c) {
    auto* o = GameObject::Create("Camera");
    o->transform().SetPosition(c.position);
    o->transform().SetEulerAngles(c.euler);
    auto& cam = o->AddComponent<Camera>();
    cam.orthographic = c.orthographic;
    if (c.orthographic)
        cam.orthographicSize = c.fovOrSize;
    else
        cam.SetFieldOfView(c.fovOrSize);
    return cam;
}

const CameraCase kCameras[] = {
    {"perspective, identity", false, 60, {0, 0, -10}, {0, 0, 0}},
    {"perspective, tilted down", false, 45, {3, 12, -8}, {50, 20, 0}},
    {"perspective, rolled", false, 75, {-2, 1, 4}, {10, 200, 30}},
    {"orthographic, identity", true, 5, {0, 0, -10}, {0, 0, 0}},
    {"orthographic, top down", true, 8.5f, {1, 20, 2}, {90, 0, 0}},
};

}  // namespace

class CameraTest : public UiTest {};

TEST_F(CameraTest, WorldScreenRoundTripsAndRaysThroughTheirPoints) {
    // The centre, two opposite corners and an off-centre point, each at another depth. Each depth
    // is above zero, since a perspective camera cannot recover a point at distance zero.
    const Vector3 screens[] = {{540, 960, 10}, {0, 0, 5}, {1080, 1920, 25}, {100, 1700, 3.5f}};
    for (const auto& c : kCameras) {
        SCOPED_TRACE(c.name);
        Camera& cam = MakeCamera(c);
        for (Vector3 s : screens) {
            Vector3 world = cam.ScreenToWorldPoint(s);
            Vector3 back = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 1e-2f);
            EXPECT_NEAR(back.y, s.y, 1e-2f);
            EXPECT_NEAR(back.z, s.z, 1e-3f);
            // The ray through the screen point passes through that world point.
            Ray ray = cam.ScreenPointToRay(s);
            Vector3 toPoint = world - ray.origin;
            // With a unit direction this is the distance along the ray to the spot nearest the
            // world point. The length checked below is then how far the ray misses it, and a
            // positive value means the point lies ahead.
            float along = Vector3::Dot(toPoint, ray.direction);
            EXPECT_GT(along, 0.0f);
            EXPECT_NEAR((ray.GetPoint(along) - world).magnitude(), 0.0f, 1e-2f);
        }
        // Removes the camera together with its object, so they do not pile up from case to case.
        Object::DestroyImmediate(&cam.gameObject());
    }
}

TEST_F(CameraTest, ProjectionMatchesTheFieldOfViewAndOrthographicSize) {
    Camera& persp = MakeCamera({"p", false, 90, {0, 0, 0}, {0, 0, 0}});
    // With a 90 degree vertical view, a point as high as it is far sits on the top edge.
    Vector3 top = persp.WorldToScreenPoint({0, 10, 10});
    EXPECT_NEAR(top.y, 1920, 1e-2f);
    EXPECT_NEAR(top.x, 540, 1e-2f);
    // The half width is the half height times the aspect ratio: 10 times 0.5625 is 5.625, which
    // lands on the right edge.
    Vector3 right = persp.WorldToScreenPoint({10 * 1080.0f / 1920.0f, 0, 10});
    EXPECT_NEAR(right.x, 1080, 1e-2f);

    Camera& ortho = MakeCamera({"o", true, 4, {0, 0, -10}, {0, 0, 0}});
    // Size 4 reaches 4 units down and 2.25 to the right, so this is the bottom right corner. The
    // camera stands at z -10 and the point at 0, which gives the depth of 10.
    Vector3 corner = ortho.WorldToScreenPoint({4 * 1080.0f / 1920.0f, -4, 0});
    EXPECT_NEAR(corner.x, 1080, 1e-2f);
    EXPECT_NEAR(corner.y, 0, 1e-2f);
    EXPECT_NEAR(corner.z, 10, 1e-4f);
    // Orthographic rays are parallel to the view axis.
    EXPECT_NEAR(ortho.ScreenPointToRay({0, 0, 0}).direction.z, 1.0f, 1e-5f);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* untagged = GameObject::Create("Other");
    untagged->AddComponent<Camera>();
    // An untagged camera is not used as a fallback, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    auto* a = GameObject::Create("A");
    a->SetTag("MainCamera");
    auto& camA = a->AddComponent<Camera>();
    auto* b = GameObject::Create("B");
    b->SetTag("MainCamera");
    auto& camB = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camA);
    a->SetActive(false);
    EXPECT_EQ(Camera::main(), &camB);
    camB.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Only the untagged camera is left in the count, so cameras that are disabled or on inactive
    // objects drop out of it.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, FieldOfViewIsClampedAndPlanesMeetRays) {
    Camera& cam = MakeCamera({"p", false, 60, {0, 10, -10}, {45, 0, 0}});
    cam.SetFieldOfView(500);
    EXPECT_EQ(cam.fieldOfView(), 179.0f);
    cam.SetFieldOfView(-3);
    // Zero or negative angles would give no usable projection, so the lower limit has to stay
    // above zero.
    EXPECT_GT(cam.fieldOfView(), 0.0f);
    cam.SetFieldOfView(60);

    // The centre ray of a camera 45 degrees down from (0, 10, -10) meets the ground at the origin.
    Plane ground(Vector3::up(), Vector3::zero());
    Ray ray = cam.ScreenPointToRay({540, 960, 0});
    float enter = 0;
    ASSERT_TRUE(ground.Raycast(ray, enter));
    Vector3 hit = ray.GetPoint(enter);
    EXPECT_NEAR(hit.x, 0, 1e-3f);
    EXPECT_NEAR(hit.y, 0, 1e-3f);
    EXPECT_NEAR(hit.z, 0, 1e-3f);
    // A ray away from the plane reports no hit and a negative distance.
    Plane above(Vector3::up(), Vector3(0, 20, 0));
    EXPECT_FALSE(above.Raycast(ray, enter));
    EXPECT_LT(enter, 0.0f);
}
