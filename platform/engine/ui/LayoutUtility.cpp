/*
 * Answers what size a child wants by reading the components on its object at each call; nothing is
 * cached. The first live, enabled LayoutElement decides where it sets a value, and a preferred
 * size it leaves unset is measured from the object's groups and content. A preferred size is never
 * below the minimum.
 */
#include "engine/ui/LayoutUtility.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Asked of every component of every child, several times per child and frame: the kind bit, not a cast (nor a
// type comparison, which compares names when the types differ).
const LayoutElement* element(const RectTransform& rt) {
    for (const auto& c : rt.gameObject().components()) {
        const auto* e = Component::As<LayoutElement>(c.get());
        if (e != nullptr && e->IsAlive() && e->enabled()) return e;
    }
    return nullptr;
}

// Takes the largest size rather than a sum, so a group wanting 80 beside content wanting 120 gives
// 120. An object with neither gives 0.
float contentSize(const RectTransform& rt, bool horizontal) {
    float size = 0.0f;
    for (const auto& c : rt.gameObject().components()) {
        if (!c->IsAlive()) continue;
        if (auto* g = Component::As<LayoutGroup>(c.get()); g && g->enabled())
            size = std::max(size, horizontal ? g->preferredWidth() : g->preferredHeight());
        else if (auto* e = dynamic_cast<const ILayoutElement*>(c.get())) {
            // Only a Behaviour can be disabled; content of another type counts as long as it is
            // alive.
            auto* b = dynamic_cast<const Behaviour*>(c.get());
            if (!b || b->enabled()) size = std::max(size, horizontal ? e->preferredWidth() : e->preferredHeight());
        }
    }
    return size;
}

}  // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    const LayoutElement* e = element(rt);
    return e && e->ignoreLayout;
}

float LayoutUtility::GetMinWidth(const RectTransform& rt) {
    const LayoutElement* e = element(rt);
    // A negative value means unset and reads as 0, while an explicit 0 is kept.
    return e && e->minWidth >= 0 ? e->minWidth : 0.0f;
}

float LayoutUtility::GetMinHeight(const RectTransform& rt) {
    const LayoutElement* e = element(rt);
    return e && e->minHeight >= 0 ? e->minHeight : 0.0f;
}

float LayoutUtility::GetPreferredWidth(const RectTransform& rt) {
    const LayoutElement* e = element(rt);
    // The minimum wins over a smaller wish: preferred 30 with minimum 50 gives 50. Content is not
    // measured at all when the element sets a value.
    if (e && e->preferredWidth >= 0) return std::max(e->preferredWidth, GetMinWidth(rt));
    return std::max(contentSize(rt, true), GetMinWidth(rt));
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rt) {
    const LayoutElement* e = element(rt);
    if (e && e->preferredHeight >= 0) return std::max(e->preferredHeight, GetMinHeight(rt));
    return std::max(contentSize(rt, false), GetMinHeight(rt));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform& rt) {
    const LayoutElement* e = element(rt);
    // Unlike the other sizes, 0 and negative values need no telling apart here, since both give 0.
    return e && e->flexibleWidth > 0 ? e->flexibleWidth : 0.0f;
}

float LayoutUtility::GetFlexibleHeight(const RectTransform& rt) {
    const LayoutElement* e = element(rt);
    return e && e->flexibleHeight > 0 ? e->flexibleHeight : 0.0f;
}

}  // namespace engine
