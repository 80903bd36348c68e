/*
 * Walks a subtree from the given root and applies its enabled layout groups, each object before
 * its children, because an inner group divides a rectangle that the outer group has just sized.
 * Inactive branches are skipped whole.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

void rebuild(Transform& t) {
    if (!t.gameObject().activeInHierarchy()) return;
    // Outside position writes and a new parent are taken in before the groups read this rectangle.
    if (auto* rt = Component::As<RectTransform>(&t)) rt->EnsureLayout();
    for (const auto& c : t.gameObject().components())
        if (auto* g = Component::As<LayoutGroup>(c.get()); g && g->IsAlive() && g->enabled()) {
            g->SetLayoutHorizontal();
            g->SetLayoutVertical();
        }
    for (Transform* child : t.children()) rebuild(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { rebuild(root); }

}  // namespace engine
