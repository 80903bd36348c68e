#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/render/StableSort.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

std::vector<LayoutGroup*>& groups() {
    static std::vector<LayoutGroup*> list = [] {
        StaticReset::Register("engine.LayoutGroup", [] { groups().clear(); });
        return std::vector<LayoutGroup*>{};
    }();
    return list;
}

int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

const std::vector<LayoutGroup*>& LayoutGroup::enabledGroups() { return groups(); }

void LayoutGroup::OnEnable() {
    auto& list = groups();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void LayoutGroup::OnDisable() { std::erase(groups(), this); }

RectTransform* LayoutGroup::rectTransform() const { return Component::As<RectTransform>(&transform()); }

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* child : transform().children()) {
        auto* rt = Component::As<RectTransform>(child);
        if (!rt || !rt->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt)) continue;
        out.push_back(rt);
    }
}

void LayoutGroup::ApplyAll() {
    auto& list = groups();
    if (list.empty()) return;
    // Outer groups first, so inner groups lay out inside their final size (a small reused buffer).
    static std::vector<std::pair<int, LayoutGroup*>> order;
    order.clear();
    for (LayoutGroup* g : list)
        if (g->IsAlive() && g->isActiveAndEnabled()) order.emplace_back(depthOf(g->transform()), g);
    StableSort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, g] : order) {
        g->SetLayoutHorizontal();
        g->SetLayoutVertical();
    }
}

}  // namespace engine
