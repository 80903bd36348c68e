/*
 * Turns a screen point into a world point on a plane by way of the camera's ray.
 */
#include "idle/views/PlaneExtensions.hpp"

#include "engine/world/Camera.hpp"
#include "engine/world/Plane.hpp"

namespace corvane {

engine::Vector3 PlaneExtensions::GetInputPosition(const engine::Plane& plane, const engine::Camera& camera,
                                                  engine::Vector2 input) {
    const engine::Ray ray = camera.ScreenPointToRay(engine::Vector3{input.x, input.y, 0.0f});
    // Starting at 0 makes the ray's origin the answer if the test leaves it untouched.
    float distance = 0.0f;
    (void)plane.Raycast(ray, distance);
    return ray.GetPoint(distance);
}

}  // namespace corvane
