#pragma once

#include <vector>

#include "engine/input/BaseRaycaster.hpp"
#include "engine/world/RaycastHit.hpp"

namespace engine {

// Hits the colliders seen through the camera on its object (nearest first), on the layers of eventMask
// that the camera also draws.
class PhysicsRaycaster : public Cloneable<PhysicsRaycaster, BaseRaycaster> {
public:
    PhysicsRaycaster() { ++instances_; }
    PhysicsRaycaster(const PhysicsRaycaster& other)
        : Cloneable(other), eventMask(other.eventMask), maxDistance(other.maxDistance) {
        ++instances_;
    }
    ~PhysicsRaycaster() override { --instances_; }
    // Physics raycasters in memory, enabled or not (the event system's main-camera fallback needs none).
    static int instanceCount() { return instances_; }

    int eventMask = -1;
    float maxDistance = 0;  // 0: the camera's far plane

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    bool isUi() const override { return false; }

    // The ray test the event system also uses with the main camera when no physics raycaster exists.
    static void RaycastCamera(const Camera& camera, int mask, float maxDistance, const PointerEventData& eventData,
                              BaseRaycaster* module, std::vector<RaycastResult>& results);

private:
    static inline int instances_ = 0;
};

}  // namespace engine
