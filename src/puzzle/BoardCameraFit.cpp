/*
 * Turns a board's cell rectangle into a camera pose. Apply sets the field of view before reading
 * it back, then passes the camera's values and the insets to Compute, which touches no camera.
 * Apply writes the resulting position and rotation to the transform and returns the same fit to
 * its caller.
 */
#include "puzzle/BoardCameraFit.hpp"

#include <cmath>

#include "engine/Transform.hpp"
#include "engine/world/Camera.hpp"

namespace corvane {

BoardCameraFit::Result BoardCameraFit::Compute(const Input& input) {
    Result result;
    const int w = input.max.x - input.min.x;
    const int h = input.max.y - input.min.y;
    const float available = static_cast<float>(input.pixelHeight - input.safeTop - input.safeBottom + 200);
    // Larger insets push the camera back: at 2000 pixels, insets of 100 and 100 give a factor of
    // 1, and no insets give 2000 / 2200, about 0.91.
    const float k = static_cast<float>(input.pixelHeight) / available;
    // The height is one less than the row count: rows 0 to 7 give h = 7 and 8 * 0.6 = 4.8, while
    // smaller boards get the 7-row value.
    result.halfHeight = h >= 7 ? static_cast<float>(h + 1) * 0.6f : 4.2000003f;
    result.halfWidth = w >= 7 ? static_cast<float>(w + 1) * 0.5f : 3.5f;
    const float r = (input.fieldOfView - 5.0f) * engine::Mathf::PI / 180.0f;
    result.vertical = k * result.halfHeight / std::tan(r / 3.0f);
    result.horizontal = result.halfWidth / std::tan(r * 0.5f * input.aspect);
    result.distance = result.vertical > result.horizontal ? result.vertical : result.horizontal;

    const float cx = static_cast<float>(input.min.x) + static_cast<float>(w) / 2.0f;
    const float cy = static_cast<float>(input.min.y) + static_cast<float>(h) / 2.0f;
    const float tilt = -Tilt * engine::Mathf::Deg2Rad;  // 10 degrees
    result.rotation = engine::Quaternion::Euler(Tilt, 0, 0);
    result.position =
        engine::Vector3(cx, (cy - 1.0f) * std::cos(tilt) - result.distance * std::sin(tilt), -result.distance);
    return result;
}

BoardCameraFit::Result BoardCameraFit::Apply(engine::Camera& camera, engine::Vector2Int min, engine::Vector2Int max,
                                             int safeTop, int safeBottom) {
    camera.SetFieldOfView(FieldOfView);
    Input input;
    input.min = min;
    input.max = max;
    input.fieldOfView = camera.fieldOfView();
    input.pixelHeight = camera.pixelHeight();
    input.aspect = camera.aspect();
    input.safeTop = safeTop;
    input.safeBottom = safeBottom;
    const Result result = Compute(input);
    camera.transform().SetPosition(result.position);
    camera.transform().SetLocalRotation(result.rotation);
    return result;
}

}  // namespace corvane
