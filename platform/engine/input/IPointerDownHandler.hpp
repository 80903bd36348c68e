#pragma once

#include "engine/input/PointerEventData.hpp"

namespace engine {

// Implemented by components that want to know when a pointer goes down on the object. The event system looks for it on the object
// under the pointer and then up its parents.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
