#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace engine {

class GameObject;

// What a recycling list asks of its owner: new cell objects, and the row each one is to show.
class ILoopScrollCells {
public:
    virtual ~ILoopScrollCells() = default;
    // A new cell object (a RectTransform); the list puts it under its content and keeps it for reuse.
    virtual GameObject& CreateCell() = 0;
    // Fills the cell with the row at `index` (0 to totalCount - 1).
    virtual void BindCell(GameObject& cell, int index) = 0;
};

// A scroll list of totalCount rows that holds cell objects only for the lines in view plus marginLines on
// each side: a cell that scrolls out is reused for a row that scrolls in, bound again through
// ILoopScrollCells::BindCell. Cells of one size stand in lines along the scrolling axis (vertical: from
// the top down, horizontal: from the left), cellsPerLine to a line, centred across it. The list sizes and
// anchors its content itself; a move of the content made through the list (drag, wheel, normalised
// position, ScrollToCell) binds the cells that came into view at once. Nothing allocates once the cells
// for the viewport exist.
class LoopScrollRect : public Cloneable<LoopScrollRect, ScrollRect> {
public:
    int totalCount = 0;
    // A cell's size; (0, 0) takes the first cell's own size.
    Vector2 cellSize;
    Vector2 spacing;
    int cellsPerLine = 1;
    // Room before the first line and after the last.
    float padding = 0.0f;
    int marginLines = 1;

    LoopScrollRect() = default;
    LoopScrollRect(const LoopScrollRect& other);

    // The owner that makes and binds the cells; it must outlive the list or be unset first.
    void SetCells(ILoopScrollCells* cells) { cells_ = cells; }

    // Forgets every binding, moves the content so that the line of `startIndex` opens the view and binds
    // the rows in view anew.
    void RefillCells(int startIndex = 0);
    // Binds the rows in view again (their data changed) without moving; takes a new totalCount.
    void RefreshCells();
    // Puts every cell away (inactive, unbound).
    void ClearCells();
    // Moves the content at `speed` viewport units per second (unscaled time) until the line of `index`
    // opens the view, or as near as the content allows; 0 or less jumps there. A drag or a wheel turn
    // stops the move.
    void ScrollToCell(int index, float speed);
    bool isScrollingToCell() const { return scrollTarget_ >= 0.0f; }
    // Sets the content's anchored position and binds what came into view.
    void SetContentAnchoredPosition(Vector2 position);

    // The cell that shows `index`, or null when that row is not bound.
    GameObject* CellFor(int index) const;
    // Cell objects made so far (shown and put away).
    int createdCellCount() const { return static_cast<int>(bound_.size()); }
    // How far the content has scrolled from its start (top or left), in viewport units.
    float scrolledDistance() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnContentMoved() override;

private:
    int Axis() const { return vertical ? 1 : 0; }
    int LineCount() const;
    float Stride() const;
    void LayoutContent();
    void SetScrolledDistance(float distance);
    float MaxDistance() const;
    // Binds the rows of the lines in view (all of them again when `rebind`).
    void UpdateCells(bool rebind);
    void Place(GameObject& cell, int index) const;

    struct Bound {
        ObjectRef<GameObject> cell;
        int index = -1;
    };
    // Makes a cell under the content, unbound.
    Bound& AddCell();

    ILoopScrollCells* cells_ = nullptr;
    std::vector<Bound> bound_;
    float scrollTarget_ = -1.0f;
    float scrollSpeed_ = 0.0f;
    bool updating_ = false;
};

}  // namespace engine
