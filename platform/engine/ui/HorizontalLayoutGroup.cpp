#include "engine/ui/HorizontalLayoutGroup.hpp"

#include <algorithm>

#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

float HorizontalLayoutGroup::ChildWidth(const RectTransform& child) const {
    return childControlWidth ? LayoutUtility::GetPreferredWidth(child) : child.rect().width;
}

float HorizontalLayoutGroup::RowWidth(const std::vector<RectTransform*>& children) const {
    float total = 0.0f;
    for (const RectTransform* child : children) total += ChildWidth(*child);
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total;
}

float HorizontalLayoutGroup::preferredWidth() const {
    std::vector<RectTransform*> kids;
    CollectChildren(kids);
    return static_cast<float>(padding.horizontal()) + RowWidth(kids);
}

float HorizontalLayoutGroup::preferredHeight() const {
    std::vector<RectTransform*> kids;
    CollectChildren(kids);
    float tallest = 0.0f;
    for (const RectTransform* child : kids) tallest = std::max(tallest, LayoutUtility::GetPreferredHeight(*child));
    return static_cast<float>(padding.vertical()) + tallest;
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    RectTransform* self = rectTransform();
    if (!self) return;
    CollectChildren(children_);
    const float inner = self->rect().width - static_cast<float>(padding.horizontal());
    float cursor =
        static_cast<float>(padding.left) + (inner - RowWidth(children_)) * HorizontalFraction(childAlignment);
    for (RectTransform* child : children_) {
        const float w = ChildWidth(*child);
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, cursor, w);
        cursor += w + spacing;
    }
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    RectTransform* self = rectTransform();
    if (!self) return;
    CollectChildren(children_);
    const float inner = self->rect().height - static_cast<float>(padding.vertical());
    const float fraction = 1.0f - VerticalFraction(childAlignment);
    for (RectTransform* child : children_) {
        const float h = childControlHeight ? inner : child->rect().height;
        const float y = static_cast<float>(padding.top) + (inner - h) * fraction;
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, h);
    }
}

}  // namespace engine
