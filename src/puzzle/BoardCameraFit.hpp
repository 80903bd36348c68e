#pragma once

#include "engine/Math.hpp"

namespace engine {
class Camera;
}

namespace corvane {

// Aims the board camera so that the whole board fits between the interface bars: boards count as at least
// 7 x 7 cells, 0.6 units per row and 0.5 per column; the camera looks up at the board from below at 10
// degrees. The fitted distance divided by 20 scales objects drawn at the board's scale.
class BoardCameraFit {
public:
    struct Input {
        engine::Vector2Int min;  // the board's integer rectangle over its cells
        engine::Vector2Int max;
        float fieldOfView = 60;  // as the camera reports it after being set to 60
        int pixelHeight = 0;
        float aspect = 1;
        int safeTop = 0;
        int safeBottom = 0;
    };

    struct Result {
        float halfHeight = 0;  // a
        float halfWidth = 0;   // b
        float vertical = 0;    // dv
        float horizontal = 0;  // dh
        float distance = 0;    // d
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    static constexpr float FieldOfView = 60.0f;
    static constexpr float Tilt = -10.0f;

    static Result Compute(const Input& input);
    // Resets the field of view to 60, fits and places the camera; returns the fit.
    static Result Apply(engine::Camera& camera, engine::Vector2Int min, engine::Vector2Int max, int safeTop,
                        int safeBottom);
};

}  // namespace corvane
