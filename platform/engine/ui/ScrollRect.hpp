#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/input/IBeginDragHandler.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IEndDragHandler.hpp"

namespace engine {

class RectTransform;

// A scrolling list: the content rectangle moves inside the viewport (the object's own rectangle unless
// set) when dragged, kept so that it never leaves a gap while it is larger than the viewport. The
// normalised positions run from 0 (bottom / left) to 1 (top / right). No inertia or elastic overshoot.
class ScrollRect : public Cloneable<ScrollRect, Behaviour>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    bool horizontal = false;
    bool vertical = true;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    // How far the content can move on an axis (0 when it fits), and where it is within that range.
    float Range(int axis) const;
    float Offset(int axis) const;
    void SetOffset(int axis, float offset);
    float CanvasScale() const;

    ObjectRef<RectTransform> content_;
    ObjectRef<RectTransform> viewport_;
    bool dragging_ = false;
};

}  // namespace engine
