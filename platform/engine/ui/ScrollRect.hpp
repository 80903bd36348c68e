#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/input/IBeginDragHandler.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IEndDragHandler.hpp"
#include "engine/input/IScrollHandler.hpp"

namespace engine {

class RectTransform;

// A scrolling list: the content rectangle moves inside the viewport (the object's own rectangle unless
// set) when dragged or when the mouse wheel turns over it, kept so that it never leaves a gap while it is
// larger than the viewport. The normalised positions run from 0 (bottom / left) to 1 (top / right). No
// inertia or elastic overshoot.
class ScrollRect : public Cloneable<ScrollRect, Behaviour>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    // Viewport units one wheel notch moves the content. A list that scrolls only sideways takes the
    // wheel's vertical turn as well (down moves on to the right).
    float scrollSensitivity = 80.0f;

    ScrollRect() = default;
    // A copy (an instantiated template) finds its content and viewport again among its own object's
    // children, by their paths under the template's object.
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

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
    void OnScroll(PointerEventData& eventData) override;

protected:
    // How far the content can move on an axis (0 when it fits), and where it is within that range.
    float Range(int axis) const;
    float Offset(int axis) const;
    void SetOffset(int axis, float offset);
    // Called after every move of the content made through this list (drag, wheel, normalised position).
    virtual void OnContentMoved() {}

private:
    float CanvasScale() const;

    // The path of a descendant of this object ("" for the object itself), or nothing when it is elsewhere.
    std::optional<std::string> PathOf(const RectTransform* target) const;
    RectTransform* Resolve(ObjectRef<RectTransform>& ref, const std::optional<std::string>& path) const;

    mutable ObjectRef<RectTransform> content_;
    mutable ObjectRef<RectTransform> viewport_;
    std::optional<std::string> contentPath_;
    std::optional<std::string> viewportPath_;
    bool dragging_ = false;
};

}  // namespace engine
