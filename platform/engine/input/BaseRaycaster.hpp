#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/input/RaycastResult.hpp"

namespace engine {

class Camera;

// Finds what lies under a pointer for the event system. Only enabled raycasters on active objects take
// part: disabling one switches its input off (the canvas under it gets no pointer events).
class BaseRaycaster : public Behaviour {
public:
    // Appends the hits of this raycaster, topmost first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const = 0;
    // UI raycasters are asked before world ones.
    virtual bool isUi() const = 0;
    // Among UI raycasters, higher comes first.
    virtual int sortOrderPriority() const { return 0; }

    static const std::vector<BaseRaycaster*>& enabledRaycasters();

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : Behaviour(other) {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
