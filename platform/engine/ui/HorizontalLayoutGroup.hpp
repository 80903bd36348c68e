#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

// Lines its children up left to right with spacing inside the padding, as one row placed by the child
// alignment. With childControlWidth the children take their preferred widths (a zero preferred width takes a
// child out of sight without taking it out of the row); otherwise they keep their widths. Heights are the
// children's own, or the inner height with childControlHeight.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = false;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float ChildWidth(const RectTransform& child) const;
    float RowWidth(const std::vector<RectTransform*>& children) const;
    std::vector<RectTransform*> children_;
};

}  // namespace engine
