/*
 * Turns anchors, pivot, size delta and anchored position into the transform's local position, and
 * reads outside position writes back. written_ holds the x and y last written or taken in, so a
 * difference from the local position reveals an outside write. Setters call Sync before they
 * change a value, because such a write must be converted with the layout values it was made under.
 * Relayout then rewrites this position and those of the rect transforms below, whose rectangles
 * depend on this one.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/world/Camera.hpp"
#include "engine/world/Plane.hpp"

namespace engine {
namespace {

// Each axis has its own factor, and one outside 0 to 1 runs on past the ends.
Vector2 lerpUnclamped(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

// The copy constructor is protected, so std::make_unique could not reach it.
std::unique_ptr<Component> RectTransform::Clone() const { return std::unique_ptr<Component>(new RectTransform(*this)); }

void RectTransform::RememberParent() const {
    layoutParent_ = parent();
    parentRt_ = Component::As<RectTransform>(layoutParent_);
}

// The remembered parent pointer serves only while the parent is the same; after a change it is
// looked up afresh, so the result is right even before Sync has run.
Rect RectTransform::parentRect() const {
    const RectTransform* p = parent() == layoutParent_ ? parentRt_ : Component::As<RectTransform>(parent());
    return p ? p->rect() : Rect();
}

// Computed at each call, up through the chain of parents. A parent 400 wide with anchors 0.25 and
// 0.75 and a size delta of 20 gives a width of 220; a pivot of 0.5 makes x run from -110 to 110.
Rect RectTransform::rect() const {
    Rect pr = parentRect();
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot picks the point between the anchors. The parent's rectangle is relative to its own
// pivot, so the result is in the space of the local position: 400 wide from x = -200 with anchor
// 0.25 gives -100.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    Vector2 anchor = lerpUnclamped(anchorMin_, anchorMax_, pivot_);
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

// Const, so that getters can call it; it works on the mutable layout cache. A new parent without a
// position change keeps the anchored position, and the local position is then worked out anew.
void RectTransform::Sync() const {
    Vector3 local = localPosition();
    Vector2 current{local.x, local.y};
    bool moved = current != written_;
    bool reparented = parent() != layoutParent_;
    if (!moved && !reparented) return;
    // Moved by a plain transform write (or re-parented keeping the world position): keep it where it is.
    if (moved) anchoredPosition_ = current - AnchorReference();
    // Position and parent are recorded before Relayout, which calls Sync again; that call then
    // finds nothing changed and returns, instead of recursing.
    written_ = current;
    RememberParent();
    if (reparented) {
        // A new parent may have another size: this rectangle and its children follow it. The object is
        // never really const here; the layout values are its cache.
        const_cast<RectTransform*>(this)->Relayout(true);
    }
}

void RectTransform::WriteLocalPosition() {
    Vector2 p = AnchorReference() + anchoredPosition_;
    // Depth is not part of the layout, so z is carried over.
    Vector3 local = localPosition();
    SetLocalPosition({p.x, p.y, local.z});
    // Without this the next Sync would take the layout's own write for an outside one.
    written_ = p;
    if (layoutParent_ != parent()) RememberParent();
}

void RectTransform::Relayout(bool deep) {
    Sync();
    WriteLocalPosition();
    if (!deep) return;
    // Children come after this rectangle is final, since theirs are computed from it. The descent
    // stops at a child that is not a rect transform.
    for (Transform* child : children())
        if (auto* rt = Component::As<RectTransform>(child)) rt->Relayout(true);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return {p.x, p.y, localPosition().z};
}

Vector2 RectTransform::offsetMin() const {
    Vector2 p = anchoredPosition();
    return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 p = anchoredPosition();
    return {p.x + sizeDelta_.x * (1 - pivot_.x), p.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    Relayout(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Relayout(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout(true);
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    Relayout(true);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    // The same size leaves this rectangle and its children where they are (layout groups set every child's
    // size each frame).
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Relayout(true);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    // The rectangle's size does not change: the children's local positions stay.
    WriteLocalPosition();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    Vector3 local = localPosition();
    // Sync compares only x and y, so writing z directly does not count as a move.
    SetLocalPosition({local.x, local.y, v.z});
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - offsetMin();
    Sync();
    sizeDelta_ -= change;
    // Moves the pivot by its share of the change so that the opposite corner stays. With pivot
    // 0.5, size 100 and position 0, moving the minimum from -50 to -70 gives size 120 and position
    // -10, and the maximum is still 50.
    anchoredPosition_ += Vector2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)};
    Relayout(true);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    Sync();
    sizeDelta_ += change;
    // The mirror case: the pivot moves by its own fraction of the change, which leaves the minimum
    // corner in place.
    anchoredPosition_ += Vector2{change.x * pivot_.x, change.y * pivot_.y};
    Relayout(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    Sync();
    // The anchors already supply part of the size, so only the rest is stored: 300 wide in a
    // parent of 400 with anchors 0 and 1 gives a size delta of -100.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    Relayout(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    // The old values are kept to detect a placement that changes nothing, which spares the walk
    // through the children.
    const Vector2 anchorMin = anchorMin_, anchorMax = anchorMax_, sizeDelta = sizeDelta_,
                  anchoredPosition = anchoredPosition_;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        // Measured from the edge to the pivot. For the right edge, inset 10, size 100 and pivot
        // 0.5 give -10 - 50 = -60, so the right side ends at -10. The other axis is left alone.
        anchoredPosition_.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    // Placed as it was (a layout group places every child each frame): this rectangle and its children stay.
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && sizeDelta == sizeDelta_ &&
        anchoredPosition == anchoredPosition_)
        return;
    Relayout(true);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const {
    if (!camera) {
        // Without a camera, screen x and y are used as world coordinates at this object's depth.
        Vector3 p = InverseTransformPoint({screen.x, screen.y, position().z});
        local = {p.x, p.y};
        return true;
    }
    Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    // The rectangle's plane passes through its pivot and turns with the object, so tilted
    // rectangles are hit correctly.
    Plane plane(rotation() * Vector3::back(), position());
    float enter = 0;
    // On a miss, local is left as the caller had it.
    if (!plane.Raycast(ray, enter)) return false;
    Vector3 p = InverseTransformPoint(ray.GetPoint(enter));
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screen, camera, local)) return false;
    Rect r = rect();
    // Edges count as inside on all sides for touches.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
