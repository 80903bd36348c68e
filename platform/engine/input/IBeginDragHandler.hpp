#pragma once

#include "engine/input/PointerEventData.hpp"

namespace engine {

// Implemented by components that want to know when a pointer pressed on the object starts to drag. The event system looks for it on the object
// under the pointer and then up its parents.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
