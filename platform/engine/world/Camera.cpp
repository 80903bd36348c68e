/*
 * Converts points between world, camera, viewport and screen space, and keeps the list of enabled
 * cameras. A conversion to the screen goes through ToCameraSpace, is scaled by the view's half
 * extents to a viewport running from 0 to 1, then by pixelRect to pixels; the inverse functions
 * undo these steps in reverse order. The depth z passes through the viewport and screen steps
 * unchanged, and the perspective inverse needs it to find the point. OnEnable and OnDisable
 * maintain the list that main and allCameras read.
 */
#include "engine/world/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {
namespace {

std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras = [] {
        StaticReset::Register("engine.Camera", [] { enabledCameras().clear(); });
        return std::vector<Camera*>{};
    }();
    return cameras;
}

}  // namespace

// Copies the settings and leaves the enabled list alone; a copy is listed by its own OnEnable.
Camera::Camera(const Camera& other)
    : Cloneable(other),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      depth(other.depth),
      cullingMask(other.cullingMask),
      rect(other.rect),
      fieldOfView_(other.fieldOfView_) {}

void Camera::OnEnable() {
    auto& list = enabledCameras();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Something sees the scene: make sure the render slot runs.
    RenderSystem::Instance().Install();
}

void Camera::OnDisable() { std::erase(enabledCameras(), this); }

Camera* Camera::main() {
    for (Camera* c : enabledCameras())
        if (c->IsAlive() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return enabledCameras(); }

// The bounds keep the tangent of the half angle finite and above zero; at 0 degrees the view would
// have no height.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f); }

// On a 1920 by 1080 screen, rect {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// The camera's frame ignores its scale, as view matrices do.
Vector3 Camera::ToCameraSpace(Vector3 world) const {
    const Transform& t = transform();
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

CameraProjection Camera::GetProjection() const {
    CameraProjection p;
    const Transform& t = transform();
    p.position = t.position();
    p.inverseRotation = Quaternion::Inverse(t.rotation());
    p.orthographic = orthographic;
    // The perspective value is the half height at depth 1; CameraProjection multiplies it by the
    // depth of the point.
    p.halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    p.pixelRect = pixelRect();
    p.aspect = p.pixelRect.height > 0 ? p.pixelRect.width / p.pixelRect.height : 1.0f;
    return p;
}

// With orthographicSize 5 and aspect 1, camera-space x 2.5 gives 2.5 / 5 * 0.5 + 0.5 = 0.75. In
// perspective the half height is negative behind the camera, so x and y come out mirrored and the
// sign of z tells such a point apart.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 p = ToCameraSpace(world);
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * p.z;
    float halfW = halfH * aspect();
    // A perspective point at depth 0 would divide by zero; it gets the view centre instead.
    if (halfH == 0.0f || halfW == 0.0f) return {0.5f, 0.5f, p.z};
    return {p.x / halfW * 0.5f + 0.5f, p.y / halfH * 0.5f + 0.5f, p.z};
}

// With a 90 degree field of view and z 10 the half height is 10, so v.y 0.75 lands 5 units up. At
// z 0 a perspective view collapses to the camera's position.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float z = v.z;
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * z;
    float halfW = halfH * aspect();
    Vector3 local{(v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, z};
    return FromCameraSpace(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform().rotation() * Vector3::forward());
    // Perspective rays spread out, so the direction comes from the same viewport point one unit
    // deeper.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
