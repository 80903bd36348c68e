/*
 * Stacks child rectangles from the top down inside the padding, with spacing between them. The
 * preferred sizes are computed from the children without moving them; the two SetLayout methods
 * collect the children again and write their insets and sizes. Widths should be set before
 * heights, since a child's preferred height can depend on its width, as wrapped text does.
 */
#include "engine/ui/VerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

// Gives the space the child takes up, scale included, whereas the SetLayout methods pass the
// unscaled size to the child and apply scale to its position.
float VerticalLayoutGroup::ChildWidth(const RectTransform& child) const {
    float w = childControlWidth ? LayoutUtility::GetPreferredWidth(child) : child.rect().width;
    return childScaleWidth ? w * child.localScale().x : w;
}

float VerticalLayoutGroup::ChildHeight(const RectTransform& child) const {
    float h = childControlHeight ? LayoutUtility::GetPreferredHeight(child) : child.rect().height;
    return childScaleHeight ? h * child.localScale().y : h;
}

float VerticalLayoutGroup::preferredWidth() const {
    std::vector<RectTransform*> kids;
    CollectChildren(kids);
    float widest = 0.0f;
    for (auto* c : kids) widest = std::max(widest, ChildWidth(*c));
    return static_cast<float>(padding.horizontal()) + widest;
}

float VerticalLayoutGroup::preferredHeight() const {
    std::vector<RectTransform*> kids;
    CollectChildren(kids);
    float total = 0.0f;
    for (auto* c : kids) total += ChildHeight(*c);
    // Three children have two gaps. The empty check matters because size() - 1 is unsigned and
    // would wrap round to a huge count.
    if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    return static_cast<float>(padding.vertical()) + total;
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    RectTransform* self = rectTransform();
    if (!self) return;
    CollectChildren(children_);
    float inner = self->rect().width - static_cast<float>(padding.horizontal());
    float fraction = HorizontalFraction(childAlignment);
    for (RectTransform* child : children_) {
        float w = child->rect().width;
        if (childControlWidth) {
            bool expand = childForceExpandWidth || LayoutUtility::GetFlexibleWidth(*child) > 0;
            // A stretched child fills the inner width but never goes below its minimum, so it may
            // stick out of a narrow group.
            w = expand ? std::max(inner, LayoutUtility::GetMinWidth(*child)) : LayoutUtility::GetPreferredWidth(*child);
        }
        float scale = childScaleWidth ? child->localScale().x : 1.0f;
        // Centred, a child 50 wide in an inner width of 200 starts 75 past the left padding.
        float x = static_cast<float>(padding.left) + (inner - w * scale) * fraction;
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, x, w);
    }
}

void VerticalLayoutGroup::SetLayoutVertical() {
    RectTransform* self = rectTransform();
    if (!self) return;
    CollectChildren(children_);
    // Reversing the list is enough, as the placement below simply follows its order.
    if (reverseArrangement) std::reverse(children_.begin(), children_.end());
    float inner = self->rect().height - static_cast<float>(padding.vertical());
    float total = 0.0f, flexible = 0.0f;
    for (auto* c : children_) {
        total += ChildHeight(*c);
        flexible += LayoutUtility::GetFlexibleHeight(*c);
    }
    if (!children_.empty()) total += spacing * static_cast<float>(children_.size() - 1);
    float extra = std::max(0.0f, inner - total);
    bool grow = childControlHeight && extra > 0 && (childForceExpandHeight || flexible > 0);
    float cursor = static_cast<float>(padding.top);
    // If the children do not grow, the leftover goes before the first one: 40 spare units centred
    // give 20. When they are too tall the leftover is negative, so centred children spill out
    // equally at both ends.
    if (!grow) cursor += (inner - total) * (1.0f - VerticalFraction(childAlignment));
    for (RectTransform* child : children_) {
        float h = childControlHeight ? LayoutUtility::GetPreferredHeight(*child) : child->rect().height;
        if (grow) {
            // Spare height is split by flexible weight: 60 units over weights 1 and 2 give 20 and
            // 40. With no weights, reached only through childForceExpandHeight, the shares are
            // equal.
            if (flexible > 0)
                h += extra * LayoutUtility::GetFlexibleHeight(*child) / flexible;
            else
                h += extra / static_cast<float>(children_.size());
        }
        float scale = childScaleHeight ? child->localScale().y : 1.0f;
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, cursor, h);
        // The child received its unscaled height, so the scale is applied here to advance by what
        // it really covers.
        cursor += h * scale + spacing;
    }
}

}  // namespace engine
