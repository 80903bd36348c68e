#pragma once

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/world/Material.hpp"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class RectTransform;

// What the UI walk knows when it reaches a graphic: the alpha of the canvas groups above, the camera that
// sees the canvas (null for screen space), its index in the draw list and the canvas sorting order.
struct UiDrawContext {
    float alpha = 1.0f;
    const Camera* camera = nullptr;
    const struct CameraProjection* projection = nullptr;  // the camera's view for this frame, when a camera
    int cameraIndex = -1;
    int layer = 0;
};

// Base of the visible UI elements: a colour, a material and whether pointer ray tests can hit it (even
// when fully transparent). Drawn by the canvas walk in hierarchy order (later siblings on top).
class Graphic : public Behaviour {
public:
    static constexpr Kind kKind = Kind::Graphic;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget = true;
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;

    // Adds this graphic's draw commands.
    virtual void AppendDrawCommands(DrawList& list, const UiDrawContext& context) const;
    // Whether a screen point hits this graphic (its rectangle by default).
    virtual bool Raycast(Vector2 screen, const Camera* camera) const;

protected:
    Graphic() { MarkKind(kKind); }
    Graphic(const Graphic& other)
        : Behaviour(other), raycastTarget(other.raycastTarget), color_(other.color_), material_(other.material_) {}
    // Subclasses overriding these must call them: they keep the rect transform's list of graphics.
    void OnEnable() override;
    void OnDisable() override;

    // Fills a quad command's corners from a local-space rectangle, projected through the context's camera.
    void QuadCorners(const Rect& local, const UiDrawContext& context, struct DrawCommand& command) const;

private:
    Color color_ = Color::white();
    std::shared_ptr<Material> material_;
    mutable RectTransform* rt_ = nullptr;
    mutable bool rtKnown_ = false;
};

}  // namespace engine
