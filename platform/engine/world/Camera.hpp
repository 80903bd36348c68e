#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/world/CameraProjection.hpp"
#include "engine/world/Ray.hpp"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera looking down its transform's forward axis (+z), x right and y up on the screen. Screen points are
// in pixels from the bottom-left corner; their z is the distance in front of the camera along its axis.
class Camera : public Cloneable<Camera, Behaviour> {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    float depth = 0.0f;  // cameras draw in increasing depth
    int cullingMask = -1;
    Rect rect{0, 0, 1, 1};  // the viewport, normalised

    // Vertical field of view in degrees, kept inside [0.00001, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    // The view as it is now, for many projections in a row.
    CameraProjection GetProjection() const;

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    Camera() = default;
    Camera(const Camera& other);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;

    float fieldOfView_ = 60.0f;
};

}  // namespace engine
