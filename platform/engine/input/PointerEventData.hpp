#pragma once

#include "engine/Math.hpp"
#include "engine/input/RaycastResult.hpp"

namespace engine {

class GameObject;

// A pointer (touch or mouse) as the handlers see it. The object pointers are valid during the call that
// receives the data.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;                       // screen pixels, origin bottom-left
    Vector2 delta;                          // movement since the previous event of this pointer
    Vector2 pressPosition;                  // where it went down
    Vector2 scrollDelta;                    // a wheel turn, in notches (y up)
    GameObject* pointerEnter = nullptr;     // what it is over
    GameObject* pointerPress = nullptr;     // what took the press (a down or click handler)
    GameObject* rawPointerPress = nullptr;  // what was hit at the press
    GameObject* pointerDrag = nullptr;      // what takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
