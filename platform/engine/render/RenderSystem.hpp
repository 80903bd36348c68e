#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/render/IRenderBackend.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/world/CameraProjection.hpp"

namespace engine {

class Camera;
class Component;
class Transform;
struct UiDrawContext;

// The render slot of the frame: brings the canvases up to date, walks the active objects into the draw
// list (world renderers through each enabled camera, by camera depth; world-space canvases through their
// camera; screen-space canvases on top by sorting order) and hands the sorted list to the backend. The
// buffers are kept between frames, so a steady scene allocates nothing.
// Install() puts it in the frame host's render hooks (enabling a camera or a canvas does it too); the
// headless null backend is used until another is set.
class RenderSystem {
public:
    static RenderSystem& Instance();

    // Adds the render hook (once; again after the host was reset).
    void Install();
    void Uninstall();
    bool installed() const { return hookId_ != 0; }

    // The backend to paint with (not owned; null goes back to the null backend).
    void SetBackend(IRenderBackend* backend) { backend_ = backend; }
    IRenderBackend& backend() { return backend_ ? *backend_ : null_; }
    NullRenderBackend& nullBackend() { return null_; }

    // One frame: canvases, walk, backend.
    void RenderFrame();
    // The walk alone, into `list` (cleared first).
    void BuildDrawList(DrawList& list);
    // The list of the last rendered frame.
    const DrawList& drawList() const { return listInNull_ ? null_.last() : list_; }
    int framesRendered() const { return frames_; }

    static void Reset();

    // A transform's world placement read once, to place many local points.
    struct WorldFrame {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        explicit WorldFrame(const Transform& t);
        Vector3 Apply(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
    };

private:
    RenderSystem() = default;
    void WalkUi(const Transform& t, DrawList& list, float alpha, const UiDrawContext& context);

    IRenderBackend* backend_ = nullptr;
    NullRenderBackend null_;
    DrawList list_;
    // The last frame went to the null backend, which took the list itself rather than a copy: it is the null
    // backend's last list now.
    bool listInNull_ = false;
    std::vector<Camera*> cameras_;
    std::vector<CameraProjection> projections_;
    struct Placed {
        const Component* renderer;  // a Renderer
        WorldFrame frame;
        int layer;  // its object's
    };
    std::vector<Placed> placed_;
    std::size_t hookId_ = 0;
    int frames_ = 0;
};

}  // namespace engine
