/*
 * Settles the direction of a drag once, at its first movement, and keeps it in flags that the
 * three handlers share until the end handler clears them and lets the scroll rect move vertically
 * again.
 */
#include "meta/skins/PageScrollView.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace corvane {

engine::ScrollRect* PageScrollView::Scroll() const { return GetComponent<engine::ScrollRect>(); }

void PageScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
    _dragging = true;
    _decided = false;
    _last = eventData.position;
}

void PageScrollView::OnDrag(engine::PointerEventData& eventData) {
    if (!_dragging) return;
    const engine::Vector2 at = eventData.position;
    // Events without movement leave the choice open, and a tie between both axes counts as
    // sideways.
    if (!_decided && (at.x != _last.x || at.y != _last.y)) {
        _decided = true;
        if (std::fabs(at.y - _last.y) > std::fabs(at.x - _last.x))
            _horizontalDisabled = true;
        else if (engine::ScrollRect* scroll = Scroll())
            scroll->vertical = false;
    }
    if (_horizontalDisabled) return;
    // The step runs from the previous event, as _last moves along: x from 300 to 275 gives 25 and
    // turns forward. Clearing _dragging limits a drag to one turn.
    const float dx = _last.x - at.x;
    if (dx > 20.0f) {
        _dragging = false;
        OnScroll.Raise(true);
    } else if (dx < -20.0f) {
        _dragging = false;
        OnScroll.Raise(false);
    }
    _last = at;
}

void PageScrollView::OnEndDrag(engine::PointerEventData&) {
    _dragging = false;
    _horizontalDisabled = false;
    if (engine::ScrollRect* scroll = Scroll()) scroll->vertical = true;
}

}  // namespace corvane
