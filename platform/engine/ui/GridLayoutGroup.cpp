#include "engine/ui/GridLayoutGroup.hpp"

#include "engine/ui/RectTransform.hpp"

namespace engine {

int GridLayoutGroup::Rows(std::size_t count) const {
    const auto perRow = static_cast<std::size_t>(Columns());
    return static_cast<int>((count + perRow - 1) / perRow);
}

float GridLayoutGroup::preferredWidth() const {
    const auto n = static_cast<float>(Columns());
    return static_cast<float>(padding.horizontal()) + n * cellSize.x + (n - 1.0f) * spacing.x;
}

float GridLayoutGroup::preferredHeight() const {
    std::vector<RectTransform*> kids;
    CollectChildren(kids);
    const auto rows = static_cast<float>(Rows(kids.size()));
    const float cells = rows > 0.0f ? rows * cellSize.y + (rows - 1.0f) * spacing.y : 0.0f;
    return static_cast<float>(padding.vertical()) + cells;
}

void GridLayoutGroup::SetLayoutHorizontal() {
    CollectChildren(children_);
    const int perRow = Columns();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % perRow);
        children_[i]->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Left, static_cast<float>(padding.left) + column * (cellSize.x + spacing.x),
            cellSize.x);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    RectTransform* self = rectTransform();
    if (self == nullptr) return;
    if (fitHeight) self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
    CollectChildren(children_);
    const int perRow = Columns();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const auto row = static_cast<float>(static_cast<int>(i) / perRow);
        children_[i]->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Top, static_cast<float>(padding.top) + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine
