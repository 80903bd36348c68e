/*
 * Shows a long list through a small pool of cells by turning the content's position into a range
 * of row indices. Refill, drag, wheel and timed scrolling end in UpdateCells, which frees the
 * slots of rows outside the range, gives them to rows that entered it and asks the owner to bind
 * those. A slot with index -1 is free, and a scrollTarget_ below 0 means no timed move runs.
 * Content length and cell positions both come from Stride, so the cell size must be known before
 * the content is laid out.
 */
#include "engine/ui/LoopScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

// Only the settings are copied. The copy starts without an owner, slots or a running scroll, so
// two lists never drive the same cell objects through their slots.
LoopScrollRect::LoopScrollRect(const LoopScrollRect& other)
    : Cloneable(other),
      totalCount(other.totalCount),
      cellSize(other.cellSize),
      spacing(other.spacing),
      cellsPerLine(other.cellsPerLine),
      padding(other.padding),
      marginLines(other.marginLines) {}

// Rounds up, so a partly filled last line counts: 10 rows at 4 per line give (10 + 3) / 4 = 3
// lines. A cellsPerLine below 1 is read as 1.
int LoopScrollRect::LineCount() const {
    const int perLine = std::max(cellsPerLine, 1);
    return totalCount <= 0 ? 0 : (totalCount + perLine - 1) / perLine;
}

float LoopScrollRect::Stride() const { return Axis() == 1 ? cellSize.y + spacing.y : cellSize.x + spacing.x; }

void LoopScrollRect::LayoutContent() {
    RectTransform* c = content();
    if (!c) return;
    const int lines = LineCount();
    // Spacing stands only between lines, so the one Stride adds after the last line is taken off.
    // With padding 5, 3 lines, cells of 100 and spacing 10 this is 10 + 330 - 10 = 330.
    const float length =
        2.0f * padding + static_cast<float>(lines) * Stride() - (lines > 0 ? (Axis() == 1 ? spacing.y : spacing.x) : 0);
    if (Axis() == 1) {
        // Anchors stretched across the view with a size delta of 0 make the content as wide as its
        // parent; only the length is set here.
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, std::max(length, 0.0f)});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->SetPivot({0, 0.5f});
        c->SetSizeDelta({std::max(length, 0.0f), 0});
    }
}

// The content hangs from the viewport's start edge (top or left): the scrolled distance is its anchored
// position along the axis, 0 at the start, and a content shorter than the view stays at the start.
float LoopScrollRect::scrolledDistance() const {
    const RectTransform* c = content();
    if (!c) return 0.0f;
    return Axis() == 1 ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

float LoopScrollRect::MaxDistance() const {
    const RectTransform* c = content();
    const RectTransform* view = viewport();
    if (!c || !view) return 0.0f;
    return Axis() == 1 ? std::max(c->sizeDelta().y - view->rect().height, 0.0f)
                       : std::max(c->sizeDelta().x - view->rect().width, 0.0f);
}

void LoopScrollRect::SetScrolledDistance(float distance) {
    RectTransform* c = content();
    if (!c) return;
    // Depends on the content's current length, so LayoutContent must run first when totalCount or
    // the cell size has changed.
    distance = std::clamp(distance, 0.0f, MaxDistance());
    Vector2 p = c->anchoredPosition();
    if (Axis() == 1)
        p.y = distance;
    else
        p.x = -distance;
    c->SetAnchoredPosition(p);
    UpdateCells(false);
}

void LoopScrollRect::Place(GameObject& cell, int index) const {
    auto* rect = dynamic_cast<RectTransform*>(&cell.transform());
    if (!rect) return;
    const int perLine = std::max(cellsPerLine, 1);
    const float line = static_cast<float>(index / perLine);
    const float across = static_cast<float>(index % perLine) - static_cast<float>(perLine - 1) * 0.5f;
    rect->SetSizeDelta(cellSize);
    if (Axis() == 1) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({across * (cellSize.x + spacing.x), -(padding + line * Stride())});
    } else {
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({padding + line * Stride(), -across * (cellSize.y + spacing.y)});
    }
}

// The returned reference points into bound_, and adding another cell may move the vector's
// storage, so it must not be kept past the next call.
LoopScrollRect::Bound& LoopScrollRect::AddCell() {
    GameObject& made = cells_->CreateCell();
    made.transform().SetParent(content(), false);
    // A list without a set cell size takes the first cell's.
    if (cellSize == Vector2{})
        if (auto* rect = dynamic_cast<RectTransform*>(&made.transform())) cellSize = rect->rect().size();
    bound_.push_back({ObjectRef<GameObject>(&made), -1});
    return bound_.back();
}

void LoopScrollRect::UpdateCells(bool rebind) {
    RectTransform* c = content();
    RectTransform* view = viewport();
    // Binding calls out to the owner, who may move the content again. The flag turns such a nested
    // call away, which would otherwise change bound_ and the slots while the loops below use them.
    if (!c || !view || updating_) return;
    updating_ = true;
    if (cellSize == Vector2{} && bound_.empty() && cells_) AddCell();
    const int perLine = std::max(cellsPerLine, 1);
    const int lines = LineCount();
    // This starts as an empty range, so with no lines or no stride every slot is freed below.
    int first = 0, last = -1;  // the rows to bind
    const float stride = Stride();
    if (lines > 0 && stride > 0.0f) {
        const float distance = scrolledDistance() - padding;
        const float viewLength = Axis() == 1 ? view->rect().height : view->rect().width;
        const int firstLine = std::max(static_cast<int>(std::floor(distance / stride)) - marginLines, 0);
        const int lastLine =
            std::min(static_cast<int>(std::ceil((distance + viewLength) / stride)) - 1 + marginLines, lines - 1);
        first = firstLine * perLine;
        // Cuts the range at totalCount, as the last line may not be full.
        last = std::min((lastLine + 1) * perLine, totalCount) - 1;
    }
    // Rows that left the range free their cells.
    for (Bound& b : bound_)
        if (b.index < first || b.index > last) b.index = -1;
    for (int index = first; index <= last; ++index) {
        Bound* slot = nullptr;
        for (Bound& b : bound_)
            if (b.index == index) slot = &b;
        // A row that is still in view keeps its cell, and without rebind the owner is not asked
        // again.
        if (slot && !rebind) continue;
        if (!slot) {
            for (Bound& b : bound_)
                if (b.index < 0 && b.cell) {
                    slot = &b;
                    break;
                }
        }
        if (!slot) {
            if (!cells_) break;
            slot = &AddCell();
        }
        GameObject* cell = slot->cell.get();
        slot->index = index;
        Place(*cell, index);
        if (!cell->activeSelf()) cell->SetActive(true);
        if (cells_) cells_->BindCell(*cell, index);
    }
    // Hidden after the binding loop, so a cell freed and reused in the same pass is not switched
    // off and on again.
    for (Bound& b : bound_)
        if (b.index < 0)
            if (GameObject* cell = b.cell.get(); cell && cell->activeSelf()) cell->SetActive(false);
    updating_ = false;
}

void LoopScrollRect::RefillCells(int startIndex) {
    scrollTarget_ = -1.0f;
    // With every slot free, the non-rebinding update at the end of SetScrolledDistance still binds
    // each row in view.
    for (Bound& b : bound_) b.index = -1;
    // LayoutContent needs the cell size, so when none is set the first cell is made before it.
    if (cellSize == Vector2{} && bound_.empty() && cells_ && content()) AddCell();
    LayoutContent();
    const int perLine = std::max(cellsPerLine, 1);
    const int line = std::clamp(startIndex, 0, std::max(totalCount - 1, 0)) / perLine;
    // The clamp to the content's end means that one of the last lines may show further down the
    // view instead of at its start.
    SetScrolledDistance(static_cast<float>(line) * Stride());
}

void LoopScrollRect::RefreshCells() {
    LayoutContent();
    // Holds back the update inside SetScrolledDistance, so the rows are bound once, by the
    // rebinding call below.
    updating_ = true;
    SetScrolledDistance(scrolledDistance());  // a shorter list may end above the view's end
    updating_ = false;
    UpdateCells(true);
}

// The cell objects stay in bound_ for reuse; only their rows are forgotten and any timed scroll
// ends.
void LoopScrollRect::ClearCells() {
    scrollTarget_ = -1.0f;
    for (Bound& b : bound_) {
        b.index = -1;
        if (GameObject* cell = b.cell.get(); cell && cell->activeSelf()) cell->SetActive(false);
    }
}

// The check for index >= 0 keeps a request for -1 from matching a free slot.
GameObject* LoopScrollRect::CellFor(int index) const {
    for (const Bound& b : bound_)
        if (b.index == index && index >= 0) return b.cell.get();
    return nullptr;
}

void LoopScrollRect::ScrollToCell(int index, float speed) {
    const int perLine = std::max(cellsPerLine, 1);
    const int line = std::clamp(index, 0, std::max(totalCount - 1, 0)) / perLine;
    // Clamped to where the content can go, which also keeps the target at 0 or above, apart from
    // the -1 for no move.
    const float target = std::clamp(static_cast<float>(line) * Stride(), 0.0f, MaxDistance());
    if (speed <= 0.0f) {
        scrollTarget_ = -1.0f;
        SetScrolledDistance(target);
        return;
    }
    scrollTarget_ = target;
    scrollSpeed_ = speed;
}

// The position is taken as given, without the clamp of SetScrolledDistance.
void LoopScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (RectTransform* c = content()) c->SetAnchoredPosition(position);
    UpdateCells(false);
}

void LoopScrollRect::Update() {
    if (scrollTarget_ < 0.0f) return;
    const float now = scrolledDistance();
    const float step = scrollSpeed_ * Time::unscaledDeltaTime();
    // Lands exactly on the target once it is within one step. From 100 to 250 with steps of 60 the
    // distances are 160, 220, 250.
    const float next = std::abs(scrollTarget_ - now) <= step ? scrollTarget_
                       : now < scrollTarget_                 ? now + step
                                                             : now - step;
    // Cleared before the move, so that a new target set by the owner while cells are bound is not
    // lost.
    if (next == scrollTarget_) scrollTarget_ = -1.0f;
    SetScrolledDistance(next);
}

void LoopScrollRect::OnContentMoved() {
    // The base keeps a short content at the view's low edge; this list keeps it at the start.
    if (MaxDistance() <= 0.0f && scrolledDistance() != 0.0f)
        SetScrolledDistance(0.0f);
    else
        UpdateCells(false);
}

void LoopScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // The user's drag takes over; otherwise Update would keep pulling the content towards the
    // target.
    scrollTarget_ = -1.0f;
    ScrollRect::OnBeginDrag(eventData);
}

void LoopScrollRect::OnScroll(PointerEventData& eventData) {
    scrollTarget_ = -1.0f;
    ScrollRect::OnScroll(eventData);
}

}  // namespace engine
