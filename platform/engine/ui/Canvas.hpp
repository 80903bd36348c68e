#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"
#include "engine/world/Camera.hpp"

namespace engine {

class Camera;
class RectTransform;

// The root of a UI tree. A screen-space root canvas covers the screen: its rect transform is sized to the
// screen divided by the scale factor (from a CanvasScaler on the same object, else 1) and placed so that
// world positions below it are screen pixels. A world-space canvas keeps its own transform and is seen
// through its worldCamera (or the main camera). Canvases below another canvas are part of that canvas.
// Camera-space canvases are laid out like overlay canvases here.
class Canvas : public Cloneable<Canvas, Behaviour> {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;
    float referencePixelsPerUnit = 100.0f;

    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // The camera that sees this canvas: null for screen-space canvases (world units are pixels), else the
    // world camera or the main camera.
    Camera* eventCamera() const;

    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    // Sizes the root canvas to the screen (when screen space). Cheap when nothing changed.
    void UpdateRect();
    // Every enabled root canvas: rects, then layout groups. The render walk calls it before each frame.
    static void ForceUpdateCanvases();
    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    static constexpr Kind kKind = Kind::Canvas;
    Canvas() { MarkKind(kKind); }
    Canvas(const Canvas& other);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ObjectRef<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
