#pragma once

#include "engine/Math.hpp"

namespace engine {
class Camera;
struct Plane;
}  // namespace engine

namespace corvane {

class PlaneExtensions {
public:
    // The point where the camera's ray through the screen point meets the plane, at the signed distance the
    // plane test reports, hit or not (behind the camera it lies behind; parallel, it is the ray's origin).
    static engine::Vector3 GetInputPosition(const engine::Plane& plane, const engine::Camera& camera,
                                            engine::Vector2 input);
};

}  // namespace corvane
