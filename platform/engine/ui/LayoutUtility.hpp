#pragma once

namespace engine {

class RectTransform;

// Sizes layout groups read from a child: its enabled LayoutElement's wishes first, then a layout group or
// content on the object (the largest of them), else 0.
class LayoutUtility {
public:
    static float GetMinWidth(const RectTransform& rt);
    static float GetMinHeight(const RectTransform& rt);
    static float GetPreferredWidth(const RectTransform& rt);
    static float GetPreferredHeight(const RectTransform& rt);
    static float GetFlexibleWidth(const RectTransform& rt);
    static float GetFlexibleHeight(const RectTransform& rt);
    static bool IgnoresLayout(const RectTransform& rt);
};

}  // namespace engine
