#pragma once

#include <cstddef>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/input/RaycastResult.hpp"

namespace engine {

class GameObject;

// Turns pointer input into handler calls. Each frame (input phase) it takes the pending PointerInput
// events; for each it finds the object under the pointer (UI raycasters first, by canvas sorting order and
// drawing order; then world raycasters by distance; with no physics raycaster in the scene at all, the main
// camera's view of the colliders) and calls the handler interfaces on that object or its nearest parent
// that has them:
//   down   -> IPointerDownHandler (the press goes to it, or to the nearest click handler);
//   move   -> IPointerExitHandler / IPointerEnterHandler when the object under the pointer changes; once the
//             pointer has moved pixelDragThreshold from the press, IBeginDragHandler, then IDragHandler on
//             every move (position and delta);
//   up     -> IPointerUpHandler on the pressed object, IPointerClickHandler when the pointer is still over it
//             and no drag happened, IEndDragHandler when dragging, then IPointerExitHandler (a lifted touch
//             leaves what it was over);
//   scroll -> IScrollHandler on the object under the pointer or its nearest parent that has one.
// The first enabled event system is the current one; only it reads the input.
class EventSystem : public Cloneable<EventSystem, Behaviour> {
public:
    int pixelDragThreshold = 10;

    static EventSystem* current();

    // Direct feeding (what the input hook does with each pending event).
    void PointerDown(Vector2 screen, int pointerId = 0);
    void PointerMove(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    // A wheel turn over `screen`: IScrollHandler on the object under it or its nearest parent with one.
    void Scroll(Vector2 screen, Vector2 delta);
    // Takes the pending PointerInput events now.
    void ProcessInput();

    // Everything under the screen point, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The topmost object under the point, or null.
    GameObject* RaycastTop(Vector2 screen);
    // True when the pointer is over a UI object (any hit of a UI raycaster).
    bool IsPointerOverGameObject(int pointerId = 0) const;

    EventSystem() = default;
    EventSystem(const EventSystem& other) : Cloneable(other), pixelDragThreshold(other.pixelDragThreshold) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        int id = 0;
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool overUi = false;
        Vector2 position;
        Vector2 pressPosition;
        ObjectRef<GameObject> enter;
        ObjectRef<GameObject> press;
        ObjectRef<GameObject> rawPress;
        ObjectRef<GameObject> drag;
        RaycastResult pressRaycast;
        int clickCount = 0;
    };

    PointerState& StateFor(int id);
    void Fill(PointerState& s, PointerEventData& data) const;
    GameObject* Hit(PointerState& s, PointerEventData& data);
    void HandleEnterExit(PointerState& s, PointerEventData& data, GameObject* newEnter);

    std::vector<PointerState> pointers_;
    std::vector<RaycastResult> results_;
    std::vector<PointerInput::Event> events_;
    std::size_t hookId_ = 0;
};

}  // namespace engine
