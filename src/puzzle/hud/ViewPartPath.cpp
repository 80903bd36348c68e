/*
 * Turns a part's place into sibling indices and back, which holds only while both hierarchies keep
 * the same child order.
 */
#include "puzzle/hud/ViewPartPath.hpp"

#include <algorithm>

namespace Qor {

std::optional<std::vector<int>> ViewPartPath::Of(const engine::Component& view, const engine::Transform* part) {
    if (part == nullptr || !view.hasObject()) return std::nullopt;
    const engine::Transform* root = &view.transform();
    std::vector<int> path;
    for (const engine::Transform* at = part; at != root; at = at->parent()) {
        // The climb passed the topmost object without meeting the view, so the part lies outside
        // it.
        if (at == nullptr) return std::nullopt;
        path.push_back(at->GetSiblingIndex());
    }
    // The climb collects from the part upwards: child 2 of child 0 is gathered as 2, 0 and stored
    // as 0, 2. The view's own transform gives an empty path, which Follow resolves to the view
    // again.
    std::reverse(path.begin(), path.end());
    return path;
}

engine::Transform* ViewPartPath::Follow(const engine::Component& view, const std::vector<int>& path) {
    if (!view.hasObject()) return nullptr;
    engine::Transform* at = &view.transform();
    for (int index : path) {
        if (index < 0 || index >= at->childCount()) return nullptr;
        at = at->GetChild(index);
    }
    return at;
}

}  // namespace Qor
