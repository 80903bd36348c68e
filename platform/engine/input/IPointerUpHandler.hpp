#pragma once

#include "engine/input/PointerEventData.hpp"

namespace engine {

// Implemented by components that want to know when the pointer that went down on the object goes up (anywhere). The event system looks for it on the object
// under the pointer and then up its parents.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
