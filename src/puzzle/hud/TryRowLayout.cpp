/*
 * Spreads the child rectangles evenly around the row's centre and reports the width they need.
 */
#include "puzzle/hud/TryRowLayout.hpp"

#include "engine/ui/RectTransform.hpp"

namespace Qor {

void TryRowLayout::SetLayoutHorizontal() {
    CollectChildren(_children);
    const float step = cellWidth + spacing;
    // With five children and a step of 76, positions run from -152 to 152.
    float x = -(static_cast<float>(_children.size()) - 1.0f) * step * 0.5f;
    for (engine::RectTransform* child : _children) {
        child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        child->SetAnchoredPosition({x, 0.0f});
        x += step;
    }
}

float TryRowLayout::preferredWidth() const {
    CollectChildren(_children);
    if (_children.empty()) return 0.0f;
    // The last icon has no gap after it: five give 5 * 76 - 12 = 368.
    return static_cast<float>(_children.size()) * (cellWidth + spacing) - spacing;
}

}  // namespace Qor
