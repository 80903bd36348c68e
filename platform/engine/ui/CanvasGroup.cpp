/*
 * Combines the canvas groups that apply to an object by walking from the object itself up through
 * its parents. The three hierarchy queries share that walk and differ only in how they fold the
 * values. Enabling and disabling also keep the group listed on its rect transform.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

void CanvasGroup::OnEnable() {
    if (auto* rt = Component::As<RectTransform>(&transform()))
        if (std::find(rt->groups_.begin(), rt->groups_.end(), this) == rt->groups_.end()) rt->groups_.push_back(this);
}

void CanvasGroup::OnDisable() {
    if (auto* rt = Component::As<RectTransform>(&transform())) std::erase(rt->groups_, this);
}

namespace {

template <class F>
void forEachGroup(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components())
            if (auto* g = Component::As<CanvasGroup>(c.get()); g && g->IsAlive() && g->enabled()) {
                f(*g);
                // The flag is acted on only after this object's components are done, so other
                // groups beside this one still count; just the parents are skipped.
                stop = stop || g->ignoreParentGroups;
            }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::IsInteractableInHierarchy(const GameObject& object) {
    // Without any group the object is interactable; a single group that says no decides it.
    bool result = true;
    forEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsInHierarchy(const GameObject& object) {
    bool result = true;
    forEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

float CanvasGroup::AlphaInHierarchy(const GameObject& object) {
    float result = 1.0f;
    // Alphas multiply: 0.5 inside 0.5 gives 0.25.
    forEachGroup(object, [&](const CanvasGroup& g) { result *= g.alpha(); });
    return result;
}

}  // namespace engine
