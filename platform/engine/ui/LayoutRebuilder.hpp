#pragma once

namespace engine {

class RectTransform;

// Applies the layout groups of a subtree now, outer groups first.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
