#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Math.hpp"

namespace engine {

class GameObject;
class Mesh;
class Texture2D;
class Transform;

enum class DrawKind : std::uint8_t {
    Rect,    // a solid or textured quad (UI images, raw images)
    Sprite,  // a sprite in the world
    Text,    // a run of text laid out in a quad
    Mesh,    // a mesh seen through a camera
};

// How much of a quad a filled image shows (the backend clips radial fills; linear fills are already
// applied to the corners and uvs).
enum class DrawFill : std::uint8_t { None, Radial90, Radial180, Radial360 };

// One thing to paint. Quads carry their corners in screen pixels (x, y from the bottom-left, z the depth in
// front of the camera; 0 for overlay UI), in the order bottom-left, top-left, top-right, bottom-right.
// Meshes carry the mesh, the transform giving its world placement and the camera to see it through.
// Pointers and views point into live engine objects: valid until the objects change or are freed.
struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    DrawFill fill = DrawFill::None;
    std::int16_t camera = -1;    // index into DrawList::cameras(); -1 for screen-space UI
    std::int32_t layer = 0;      // sorting order (canvas or renderer)
    std::uint32_t sequence = 0;  // walk order, for a stable sort
    float depth = 0;             // distance in front of the camera (world items)
    std::array<Vector3, 4> corners{};
    Color color = Color::white();
    const Texture2D* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    std::string_view text;
    std::string_view font;  // the font asset's name, which the backend maps to a face; empty: default
    float fontSize = 0;
    int alignment = 0;  // a TextAnchor value
    const Mesh* mesh = nullptr;
    const Transform* transform = nullptr;
    const GameObject* object = nullptr;

    // The screen-space box around the corners.
    Rect ScreenRect() const;
};

// What a camera contributes: its placement and projection for the backend, and the clear colour.
struct CameraView {
    const class Camera* camera = nullptr;
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Rect pixelRect;
    Color backgroundColor;
    int clearFlags = 2;
};

}  // namespace engine
