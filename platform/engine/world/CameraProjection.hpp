#pragma once

#include "engine/Math.hpp"

namespace engine {

// A camera's view frozen for a batch of projections (the render walk projects thousands of points per
// frame): the world-to-camera rotation and the screen mapping, computed once.
struct CameraProjection {
    Vector3 position;
    Quaternion inverseRotation;
    bool orthographic = false;
    float halfHeight = 1;  // orthographic: half the view height; perspective: tan(fov / 2)
    float aspect = 1;
    Rect pixelRect;

    Vector3 ToCameraSpace(Vector3 world) const { return inverseRotation * (world - position); }

    Vector3 WorldToScreenPoint(Vector3 world) const { return CameraToScreenPoint(ToCameraSpace(world)); }

    // A point already in camera space (x right, y up, z the depth) to the screen.
    Vector3 CameraToScreenPoint(Vector3 p) const {
        float h = orthographic ? halfHeight : halfHeight * p.z;
        float w = h * aspect;
        float vx = 0.5f, vy = 0.5f;
        if (h != 0.0f && w != 0.0f) {
            vx = p.x / w * 0.5f + 0.5f;
            vy = p.y / h * 0.5f + 0.5f;
        }
        return {pixelRect.x + vx * pixelRect.width, pixelRect.y + vy * pixelRect.height, p.z};
    }
};

}  // namespace engine
