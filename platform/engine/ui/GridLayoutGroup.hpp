#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace engine {

// Places its children in rows of `columns` cells of one size, left to right and top to bottom, inside the
// padding. With `fitHeight` the group's own height follows its rows (a list content that grows with its
// items, so that a scroll rect over it knows how far it can move).
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    int columns = 1;
    bool fitHeight = true;

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other)
        : Cloneable(other),
          cellSize(other.cellSize),
          spacing(other.spacing),
          columns(other.columns),
          fitHeight(other.fitHeight) {}

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    int Columns() const { return columns < 1 ? 1 : columns; }
    int Rows(std::size_t count) const;
    std::vector<RectTransform*> children_;
};

}  // namespace engine
