/*
 * Casts a ray from a camera through the pointer and appends one result per collider hit. The
 * member Raycast uses the camera on its own object and adds nothing when that is absent or
 * inactive, while RaycastCamera does the work for a camera passed in.
 */
#include "engine/input/PhysicsRaycaster.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const { return gameObject().GetComponent<Camera>(); }

void PhysicsRaycaster::RaycastCamera(const Camera& camera, int mask, float maxDistance,
                                     const PointerEventData& eventData, BaseRaycaster* module,
                                     std::vector<RaycastResult>& results) {
    static thread_local std::vector<RaycastHit> hits;
    Ray ray = camera.ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    // With near 0.5 and far 100, a maxDistance of 0 or less gives a ray of 99.5.
    float distance = maxDistance > 0 ? maxDistance : camera.farClipPlane - camera.nearClipPlane;
    // A layer must be in both masks; a mask of -1 leaves the camera's own unchanged.
    Physics::RaycastAll(ray, hits, distance, mask & camera.cullingMask);
    for (const RaycastHit& hit : hits) {
        RaycastResult r;
        r.gameObject = hit.gameObject();
        r.module = module;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        r.screenPosition = eventData.position;
        results.push_back(r);
    }
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* cam = eventCamera();
    if (!cam || !cam->isActiveAndEnabled()) return;
    RaycastCamera(*cam, eventMask, maxDistance, eventData, this, results);
}

}  // namespace engine
