#pragma once

#include "engine/input/PointerEventData.hpp"

namespace engine {

// Implemented by components that want to know when a pointer comes over the object. The event system looks for it on the object
// under the pointer and then up its parents.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
