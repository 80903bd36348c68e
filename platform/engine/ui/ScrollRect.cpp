/*
 * Scrolls a content rectangle inside a viewport by moving its anchored position. Drag, wheel and
 * normalised-position calls go through SetOffset, which measures both rectangles afresh, clamps
 * the target to the range, shifts the content and then calls OnContentMoved. No scroll position is
 * stored, so content moved or resized elsewhere is picked up by the next call. Content and
 * viewport are held as references plus an optional path below this object, which lets a copy find
 * its own children on first use.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

float axisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The content's rectangle in the viewport's local space (min and max on one axis).
void contentSpan(const RectTransform& content, const RectTransform& viewport, int axis, float& mn, float& mx) {
    // Two opposite corners are enough here, and min/max keep mn <= mx even when a transform flips
    // the axis.
    auto corners = content.GetWorldCorners();
    Vector3 a = viewport.InverseTransformPoint(corners[0]);
    Vector3 b = viewport.InverseTransformPoint(corners[2]);
    mn = std::min(axis == 0 ? a.x : a.y, axis == 0 ? b.x : b.y);
    mx = std::max(axis == 0 ? a.x : a.y, axis == 0 ? b.x : b.y);
}

}  // namespace

// A target with a path starts as null, so Resolve looks it up under the copy; one outside the
// object has no path and stays shared with the source. dragging_ is not copied and starts false.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      scrollSensitivity(other.scrollSensitivity),
      content_(other.contentPath_ ? nullptr : other.content_),
      viewport_(other.viewportPath_ ? nullptr : other.viewport_),
      contentPath_(other.contentPath_),
      viewportPath_(other.viewportPath_) {}

// Climbs from the target to this object, putting each name in front, which gives for example
// "Viewport/Content". Reaching the root first means the target is not below this object.
std::optional<std::string> ScrollRect::PathOf(const RectTransform* target) const {
    if (target == nullptr) return std::nullopt;
    std::string path;
    for (const Transform* t = target; t != nullptr; t = t->parent()) {
        if (t == &transform()) return path;
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    }
    return std::nullopt;
}

// The found transform is cached in the mutable reference. A failed lookup leaves the path in
// place, so the next call tries again.
RectTransform* ScrollRect::Resolve(ObjectRef<RectTransform>& ref, const std::optional<std::string>& path) const {
    if (RectTransform* found = ref.get()) return found;
    if (!path) return nullptr;
    Transform* t = path->empty() ? &transform() : transform().Find(*path);
    ref = t != nullptr ? dynamic_cast<RectTransform*>(t) : nullptr;
    return ref.get();
}

RectTransform* ScrollRect::content() const { return Resolve(content_, contentPath_); }

// The path is taken at this moment; renaming or reparenting the content later does not update it.
void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    contentPath_ = PathOf(content);
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    viewportPath_ = PathOf(viewport);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = Resolve(viewport_, viewportPath_)) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

float ScrollRect::CanvasScale() const {
    const RectTransform* v = viewport();
    float s = v ? v->lossyScale().y : 1.0f;
    // OnDrag divides by this value, so a zero scale is replaced by 1.
    return s != 0.0f ? s : 1.0f;
}

float ScrollRect::Range(int axis) const {
    const RectTransform* c = content();
    const RectTransform* v = viewport();
    if (!c || !v) return 0.0f;
    float mn = 0, mx = 0;
    contentSpan(*c, *v, axis, mn, mx);
    float view = axisOf(v->rect().size(), axis);
    return std::max(0.0f, (mx - mn) - view);
}

// 0 when the content's low edge meets the viewport's low edge; Range when its high edge meets the high edge.
float ScrollRect::Offset(int axis) const {
    const RectTransform* c = content();
    const RectTransform* v = viewport();
    if (!c || !v) return 0.0f;
    float mn = 0, mx = 0;
    contentSpan(*c, *v, axis, mn, mx);
    float viewMin = axisOf(v->rect().min(), axis);
    return viewMin - mn;
}

void ScrollRect::SetOffset(int axis, float offset) {
    RectTransform* c = content();
    if (!c) return;
    float clamped = std::clamp(offset, 0.0f, Range(axis));
    // Raising the content by some amount lowers Offset by the same amount: going from offset 50 to
    // 80 gives a move of -30.
    float move = Offset(axis) - clamped;  // content moves the other way
    Vector2 p = c->anchoredPosition();
    // The content's parent is the viewport (or lies in it unscaled relative to it).
    if (axis == 0)
        p.x += move;
    else
        p.y += move;
    c->SetAnchoredPosition(p);
    OnContentMoved();
}

float ScrollRect::verticalNormalizedPosition() const {
    float range = Range(1);
    // Content that fits has range 0 and reports 0 instead of dividing by it.
    return range > 0 ? Offset(1) / range : 0.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetOffset(1, std::clamp(value, 0.0f, 1.0f) * Range(1)); }

float ScrollRect::horizontalNormalizedPosition() const {
    float range = Range(0);
    return range > 0 ? Offset(0) / range : 0.0f;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetOffset(0, std::clamp(value, 0.0f, 1.0f) * Range(0));
}

// Each axis goes through SetOffset on its own, so with content set OnContentMoved runs twice, the
// first time with only x applied.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_) return;
    // Screen pixels to the viewport's units; dragging up moves the content up.
    Vector2 delta = eventData.delta / CanvasScale();
    if (horizontal) SetOffset(0, Offset(0) - delta.x);
    if (vertical) SetOffset(1, Offset(1) - delta.y);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    Vector2 delta = eventData.scrollDelta * scrollSensitivity;
    if (vertical) SetOffset(1, Offset(1) + delta.y);
    // With vertical scrolling off, a wheel turn of delta.y = -80 adds 80 to the horizontal offset.
    if (horizontal) SetOffset(0, Offset(0) + (vertical ? delta.x : delta.x - delta.y));
}

}  // namespace engine
