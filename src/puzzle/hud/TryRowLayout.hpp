#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace Qor {

// Places the move icons side by side, centred on the row, each `cellWidth` wide with `spacing` between them.
// Shrunk icons keep their place, so the row does not shift as moves are spent.
class TryRowLayout : public engine::Cloneable<TryRowLayout, engine::LayoutGroup> {
public:
    TryRowLayout() = default;
    TryRowLayout(const TryRowLayout& other) : Cloneable(other), cellWidth(other.cellWidth), spacing(other.spacing) {}

    float cellWidth = 64.0f;
    float spacing = 12.0f;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}
    float preferredWidth() const override;
    float preferredHeight() const override { return cellWidth; }

private:
    mutable std::vector<engine::RectTransform*> _children;
};

}  // namespace Qor
