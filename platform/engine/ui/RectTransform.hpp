#pragma once

#include <array>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Transform.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;

// A transform laid out inside its parent's rectangle. The anchors (normalised, in the parent rectangle)
// give a reference area; sizeDelta is the size beyond it, anchoredPosition the pivot's offset from the
// anchor point the pivot picks. The local position follows from these and is rewritten whenever they (or
// the parent's rectangle) change. A position written straight to the transform (SetLocalPosition,
// SetPosition, SetParent keeping the world position) is read back into anchoredPosition.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    static constexpr Kind kKind = Kind::RectTransform;
    RectTransform() { MarkKind(kKind); }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle `size` wide (or high) with the anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and places the rectangle `inset` in from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The parent's rectangle (empty when the parent is not a rect transform).
    Rect parentRect() const;
    // Rewrites the local position from the layout values, and the children's when `deep`.
    void Relayout(bool deep);
    // True when a screen point lies inside this rectangle seen through `camera` (null: the canvas maps world
    // units to screen pixels, as overlay canvases do).
    bool ContainsScreenPoint(Vector2 screen, const class Camera* camera = nullptr) const;
    // The screen point in this rectangle's local space; false when the camera's ray misses its plane.
    bool ScreenPointToLocalPoint(Vector2 screen, const class Camera* camera, Vector2& local) const;

    // Picks up position writes that bypassed the layout values and follows a new parent; cheap when
    // nothing changed. The render walk and the raycasters call it on what they visit.
    void EnsureLayout() const { Sync(); }

    std::unique_ptr<Component> Clone() const override;

    // The enabled UI components on this object, kept by the components themselves as they are enabled and
    // disabled, so the render walk and the raycasters need no type tests per object.
    const std::vector<Graphic*>& enabledGraphics() const { return graphics_; }
    const std::vector<CanvasGroup*>& enabledGroups() const { return groups_; }
    const std::vector<Canvas*>& enabledCanvases() const { return canvases_; }

protected:
    // A copy has the layout values; its component lists fill as its components are enabled.
    RectTransform(const RectTransform& other)
        : Transform(other),
          anchorMin_(other.anchorMin_),
          anchorMax_(other.anchorMax_),
          pivot_(other.pivot_),
          sizeDelta_(other.sizeDelta_),
          anchoredPosition_(other.anchoredPosition_),
          written_(other.written_),
          layoutParent_(other.layoutParent_),
          parentRt_(other.parentRt_) {}

private:
    void Sync() const;
    Vector2 AnchorReference() const;
    void WriteLocalPosition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // What the layout last wrote, and under which parent, to notice outside writes.
    mutable Vector2 written_;
    mutable const Transform* layoutParent_ = nullptr;
    mutable const RectTransform* parentRt_ = nullptr;
    void RememberParent() const;

    friend class Graphic;
    friend class CanvasGroup;
    friend class Canvas;
    std::vector<Graphic*> graphics_;
    std::vector<CanvasGroup*> groups_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
