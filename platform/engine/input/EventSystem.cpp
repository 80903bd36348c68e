/*
 * Turns queued pointer input into handler calls on game objects. One enabled system at a time, the
 * current one, drains the queue from its frame hook; each event is raycast, updates the hovered
 * object and then drives press, drag, click or scroll. What must last between events is kept per
 * pointer id in pointers_, while a PointerEventData is filled afresh for each event and passed to
 * the handlers. Since handlers may destroy objects, targets are held in refs and read again
 * between calls.
 */
#include "engine/input/EventSystem.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "engine/input/BaseRaycaster.hpp"
#include "engine/input/ExecuteEvents.hpp"
#include "engine/input/IBeginDragHandler.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IEndDragHandler.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerEnterHandler.hpp"
#include "engine/input/IPointerExitHandler.hpp"
#include "engine/input/IPointerUpHandler.hpp"
#include "engine/input/IScrollHandler.hpp"
#include "engine/input/PhysicsRaycaster.hpp"
#include "engine/render/StableSort.hpp"
#include "engine/world/Camera.hpp"

namespace engine {
namespace {

std::vector<EventSystem*>& systems() {
    static std::vector<EventSystem*> list = [] {
        StaticReset::Register("engine.EventSystem", [] { systems().clear(); });
        return std::vector<EventSystem*>{};
    }();
    return list;
}

}  // namespace

// The system enabled first is in charge. When it is disabled, the next in the list takes over.
EventSystem* EventSystem::current() {
    auto& list = systems();
    return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() {
    auto& list = systems();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (hookId_ == 0)
        hookId_ = FrameHost::Instance().AddInputHook([this] {
            // Each enabled system has a hook, but only the current one may drain the queue, or
            // several would compete for the same events.
            if (current() == this) ProcessInput();
        });
}

void EventSystem::OnDisable() {
    std::erase(systems(), this);
    if (hookId_ != 0) FrameHost::Instance().RemoveHook(hookId_);
    hookId_ = 0;
    // Forgets presses and drags in progress without sending up, end-drag or exit calls.
    pointers_.clear();
}

void EventSystem::ProcessInput() {
    PointerInput::Drain(events_);
    for (const auto& e : events_) {
        switch (e.kind) {
        case PointerInput::Kind::Down: PointerDown(e.position, e.pointerId); break;
        case PointerInput::Kind::Move: PointerMove(e.position, e.pointerId); break;
        case PointerInput::Kind::Up: PointerUp(e.position, e.pointerId); break;
        case PointerInput::Kind::Scroll: Scroll(e.position, e.scrollDelta); break;
        }
        // A handler may have disabled or destroyed us.
        if (!IsAlive() || !isActiveAndEnabled()) break;
    }
}

// Fills `results` with UI hits first, then world hits from near to far, so the front element is
// the one that receives input. Callers can reuse one vector because it is cleared here.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // UI raycasters: higher sorting order first, each one's hits topmost first.
    static thread_local std::vector<BaseRaycaster*> ui;
    ui.clear();
    for (BaseRaycaster* r : BaseRaycaster::enabledRaycasters())
        if (r->IsAlive() && r->isActiveAndEnabled()) {
            if (r->isUi()) ui.push_back(r);
        }
    StableSort(ui.begin(), ui.end(), [](const BaseRaycaster* a, const BaseRaycaster* b) {
        return a->sortOrderPriority() > b->sortOrderPriority();
    });
    for (BaseRaycaster* r : ui) r->Raycast(eventData, results);
    // Hits of several UI raycasters with the same priority merge by sorting order, then drawing order.
    StableSort(results.begin(), results.end(),
               [](const RaycastResult& a, const RaycastResult& b) { return a.sortingOrder > b.sortingOrder; });
    // Only the part after this index is sorted by distance, so a world hit cannot get ahead of a
    // UI hit however near it is.
    std::size_t worldStart = results.size();
    for (BaseRaycaster* r : BaseRaycaster::enabledRaycasters())
        if (r->IsAlive() && r->isActiveAndEnabled() && !r->isUi()) r->Raycast(eventData, results);
    // Without a PhysicsRaycaster in existence, the main camera is used, so world objects can be
    // hit with no setup.
    if (PhysicsRaycaster::instanceCount() == 0)
        if (Camera* cam = Camera::main()) PhysicsRaycaster::RaycastCamera(*cam, -1, 0, eventData, nullptr, results);
    StableSort(results.begin() + static_cast<std::ptrdiff_t>(worldStart), results.end(),
               [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

GameObject* EventSystem::RaycastTop(Vector2 screen) {
    PointerEventData data;
    data.position = screen;
    RaycastAll(data, results_);
    return results_.empty() ? nullptr : results_.front().gameObject;
}

// Reports what the pointer's last down, move or up found, without a new raycast. Hits on world
// objects do not count, and an id not seen yet gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& s : pointers_)
        if (s.id == pointerId) return s.overUi;
    return false;
}

EventSystem::PointerState& EventSystem::StateFor(int id) {
    for (auto& s : pointers_)
        if (s.id == id) return s;
    // Room for every finger up front: handlers hold references to states while more may be added.
    if (pointers_.capacity() < 16) pointers_.reserve(16);
    // Throws instead of letting the vector grow, since a reallocation would leave the held
    // references dangling.
    if (pointers_.size() == pointers_.capacity()) throw std::length_error("EventSystem: too many pointers");
    PointerState& s = pointers_.emplace_back();
    s.id = id;
    return s;
}

// Copies the state as it is now. Callers set position and delta themselves, and later changes have
// to be written to both the state and the data, as the drag code does.
void EventSystem::Fill(PointerState& s, PointerEventData& data) const {
    data.pointerId = s.id;
    data.pressPosition = s.pressPosition;
    data.pointerEnter = s.enter.get();
    data.pointerPress = s.press.get();
    data.rawPointerPress = s.rawPress.get();
    data.pointerDrag = s.drag.get();
    data.pointerPressRaycast = s.pressRaycast;
    data.eligibleForClick = s.eligibleForClick;
    data.dragging = s.dragging;
    data.clickCount = s.clickCount;
}

GameObject* EventSystem::Hit(PointerState& s, PointerEventData& data) {
    RaycastAll(data, results_);
    data.pointerCurrentRaycast = results_.empty() ? RaycastResult() : results_.front();
    // A hit that names no module counts as not being UI.
    s.overUi = !results_.empty() && results_.front().module && results_.front().module->isUi();
    return data.pointerCurrentRaycast.gameObject;
}

void EventSystem::HandleEnterExit(PointerState& s, PointerEventData& data, GameObject* newEnter) {
    GameObject* old = s.enter.get();
    if (old == newEnter) return;
    // Exit the old object and its parents up to the first one the new object shares; enter the new
    // object's chain up to there.
    Transform* common = nullptr;
    // Moving from Panel/A to Panel/B finds Panel as the common parent: A hears the exit, B the
    // enter and Panel nothing. When either side is null there is no common parent and the whole
    // chain is told.
    if (old && newEnter)
        for (Transform* t = &old->transform(); t && !common; t = t->parent())
            if (newEnter->transform().IsChildOf(*t)) common = t;
    if (old) {
        ObjectRef<GameObject> guard(old);
        for (Transform* t = &old->transform(); t && t != common; t = t->parent()) {
            data.pointerEnter = &t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(&t->gameObject(),
                                                        [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            // The walk follows parent links, so it stops once a handler has destroyed the object
            // it started from.
            if (!guard) break;
        }
    }
    s.enter = newEnter;
    data.pointerEnter = newEnter;
    if (newEnter) {
        ObjectRef<GameObject> guard(newEnter);
        for (Transform* t = &newEnter->transform(); t && t != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(&t->gameObject(),
                                                         [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
            if (!guard) break;
        }
    }
}

void EventSystem::PointerDown(Vector2 screen, int pointerId) {
    PointerState& s = StateFor(pointerId);
    if (s.pressed) PointerUp(s.position, pointerId);  // a lost release: finish the old press first
    PointerState& st = StateFor(pointerId);
    PointerEventData data;
    Fill(st, data);
    data.delta = screen - st.position;
    data.position = screen;
    data.pressPosition = screen;
    st.position = screen;
    st.pressPosition = screen;
    // Enter calls go out before the press is recorded, so an object hears that the pointer is over
    // it before it hears the press.
    GameObject* go = Hit(st, data);
    HandleEnterExit(st, data, go);

    st.pressed = true;
    st.dragging = false;
    st.eligibleForClick = true;
    st.pressRaycast = data.pointerCurrentRaycast;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.dragging = false;
    data.rawPointerPress = go;
    st.rawPress = go;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        go, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // If no object took the press, the one that would take the click is remembered as pressed.
    // PointerUp clicks only when the pressed object is also the click target, so objects with just
    // a click handler depend on this.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    // Handlers may have destroyed things: re-check through the refs.
    PointerState& after = StateFor(pointerId);
    after.press = pressed;
    // PointerUp adds 1 before the click call, so the count restarts with each press.
    after.clickCount = 0;
    // The drag target is fixed at the press. PointerMove begins the drag later, even if the
    // pointer has left the object by then.
    after.drag = ExecuteEvents::GetEventHandler<IDragHandler>(go && go->IsAlive() ? go : nullptr);
}

void EventSystem::PointerMove(Vector2 screen, int pointerId) {
    PointerState& s = StateFor(pointerId);
    PointerEventData data;
    Fill(s, data);
    data.delta = screen - s.position;
    data.position = screen;
    s.position = screen;
    GameObject* go = Hit(s, data);
    HandleEnterExit(s, data, go);
    // Without a press, a move only updates the hover.
    if (!s.pressed) return;

    GameObject* dragTarget = s.drag.get();
    if (dragTarget && !s.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        if (!data.useDragThreshold || (screen - s.pressPosition).sqrMagnitude() >= threshold * threshold) {
            data.pointerDrag = dragTarget;
            s.dragging = true;
            data.dragging = true;
            // A drag ends the chance of a click; the pressed object hears the release now when it is not
            // the one being dragged.
            s.eligibleForClick = false;
            data.eligibleForClick = false;
            ExecuteEvents::Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            GameObject* pressed = s.press.get();
            if (pressed && pressed != dragTarget) {
                ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                // Forgetting the pressed object keeps PointerUp from sending it a second release.
                s.press.reset();
                s.rawPress.reset();
                data.pointerPress = nullptr;
                data.rawPointerPress = nullptr;
            }
        }
    }
    // The move that begins a drag also delivers its first OnDrag. The target is read again because
    // the begin handler may have destroyed it.
    if (s.dragging)
        if (GameObject* target = s.drag.get())
            ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Calls run in a fixed order: release, then click or end of drag, then exit. A release without a
// press is ignored.
void EventSystem::PointerUp(Vector2 screen, int pointerId) {
    PointerState& s = StateFor(pointerId);
    if (!s.pressed) return;
    PointerEventData data;
    Fill(s, data);
    data.delta = screen - s.position;
    data.position = screen;
    s.position = screen;
    GameObject* go = Hit(s, data);
    // Held in a ref because the release handler below may destroy the object under the pointer
    // before the click target is looked up.
    ObjectRef<GameObject> under(go);

    s.pressed = false;
    GameObject* pressed = s.press.get();
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    GameObject* clickTarget = under ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(under.get()) : nullptr;
    pressed = s.press.get();
    // A click needs the release over the same click target as the press and no drag in between;
    // beginning a drag has already cleared eligibleForClick.
    if (pressed && s.eligibleForClick && !s.dragging && pressed == clickTarget) {
        s.clickCount += 1;
        data.clickCount = s.clickCount;
        data.clickTime = static_cast<float>(Time::unscaledTime());
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (s.dragging)
        if (GameObject* target = s.drag.get())
            ExecuteEvents::Execute<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    // The press is wiped before the exit calls, so their handlers see no press or drag target. A
    // pointer that stays on screen enters its object again on the next move.
    s.dragging = false;
    s.eligibleForClick = false;
    s.press.reset();
    s.rawPress.reset();
    s.drag.reset();
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    // A lifted touch is over nothing.
    HandleEnterExit(s, data, nullptr);
}

// Works without a pointer state, so scrolling changes neither hover nor press. Only the topmost
// hit and its hierarchy are offered the event.
void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    PointerEventData data;
    data.position = screen;
    data.scrollDelta = delta;
    RaycastAll(data, results_);
    if (results_.empty()) return;
    data.pointerCurrentRaycast = results_.front();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(results_.front().gameObject,
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace engine
