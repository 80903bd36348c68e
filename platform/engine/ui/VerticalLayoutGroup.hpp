#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

// Stacks its children top to bottom with spacing inside the padding. With childControlWidth/Height the
// group sizes the children (preferred sizes, grown to fill when force-expanding or flexible); otherwise the
// children keep their size and are only placed.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float ChildHeight(const RectTransform& child) const;
    float ChildWidth(const RectTransform& child) const;
    std::vector<RectTransform*> children_;
};

}  // namespace engine
