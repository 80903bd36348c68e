#pragma once

#include "engine/input/PointerEventData.hpp"

namespace engine {

// Implemented by components that want to know when a dragging pointer is lifted. The event system looks for it on the object
// under the pointer and then up its parents.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
