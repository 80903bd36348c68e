#pragma once

#include "engine/input/PointerEventData.hpp"

namespace engine {

// Implemented by components that scroll with the mouse wheel. The event system looks for it on the object
// under the pointer and then up its parents; the wheel's turn is in the event's scrollDelta.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
