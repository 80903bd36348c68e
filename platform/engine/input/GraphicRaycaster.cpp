/*
 * Finds the graphics of one canvas that lie under a pointer by walking its transform tree depth
 * first. The walk hands blocking and sorting order down by value, so a change made on one object
 * reaches its descendants but not its siblings, while one running counter numbers the enabled
 * graphics in drawing order. Hits are appended to the caller's list, and then that new part alone
 * is sorted topmost first.
 */
#include "engine/input/GraphicRaycaster.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/render/StableSort.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c ? c->sortingOrder : 0;
}

void GraphicRaycaster::Walk(const Transform& t, const PointerEventData& eventData, bool blocks, int sortingOrder,
                            int& order, std::vector<RaycastResult>& results) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    Camera* cam = eventCamera();
    auto consider = [&](const Graphic* g) {
        // The number is taken before the tests, so graphics that don't block still use one up and
        // depth stays the position in drawing order. If the middle of three is not a target, the
        // others keep 0 and 2.
        int depth = order++;
        if (!blocks || !g->raycastTarget || !g->Raycast(eventData.position, cam)) return;
        RaycastResult r;
        r.gameObject = const_cast<GameObject*>(&object);
        r.module = this;
        r.sortingOrder = sortingOrder;
        r.depth = depth;
        r.screenPosition = eventData.position;
        r.worldPosition = t.position();
        r.worldNormal = t.rotation() * Vector3::back();
        if (cam) r.distance = Vector3::Distance(cam->transform().position(), t.position());
        results.push_back(r);
    };
    if (t.is(Component::Kind::RectTransform)) {
        const auto& rt = static_cast<const RectTransform&>(t);
        rt.EnsureLayout();
        // A group normally can only take blocking away, but one with ignoreParentGroups replaces
        // the inherited value, so it can turn blocking on again below a group that stopped it.
        for (const CanvasGroup* g : rt.enabledGroups())
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        for (const Canvas* nested : rt.enabledCanvases())
            if (nested->overrideSorting) sortingOrder = nested->sortingOrder;
        for (const Graphic* g : rt.enabledGraphics()) consider(g);
    } else {
        const auto& components = object.components();
        // Groups and nested canvases are read in a pass of their own, so they affect this object's
        // graphics even when they come later in the component list.
        for (std::size_t i = 1; i < components.size(); ++i) {
            const Component* c = components[i].get();
            if (const auto* g = Component::As<CanvasGroup>(c)) {
                if (g->IsAlive() && g->enabled())
                    blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
            } else if (const auto* nested = Component::As<Canvas>(c)) {
                if (nested->IsAlive() && nested->enabled() && nested->overrideSorting)
                    sortingOrder = nested->sortingOrder;
            }
        }
        for (std::size_t i = 1; i < components.size(); ++i)
            if (const auto* g = Component::As<Graphic>(components[i].get()); g && g->IsAlive() && g->enabled())
                consider(g);
    }
    for (const Transform* child : t.children()) Walk(*child, eventData, blocks, sortingOrder, order, results);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    // Canvases in the other render modes go on without a camera; their hits then keep distance 0.
    if (c->renderMode == Canvas::RenderMode::WorldSpace && !c->eventCamera()) return;
    // The list may already hold hits of other raycasters, which must keep their places.
    std::size_t first = results.size();
    int order = 0;
    Walk(c->transform(), eventData, true, c->sortingOrder, order, results);
    // Sorting order outweighs depth: a hit with order 5 and depth 0 comes before one with order 0
    // and depth 9.
    StableSort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
               [](const RaycastResult& a, const RaycastResult& b) {
                   if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                   return a.depth > b.depth;
               });
}

}  // namespace engine
