/*
 * Computes the world bounds of a transformed box and intersects rays with it. Both methods start
 * from center and size in local space and cross over through the transform, so Raycast can treat a
 * turned box as an axis-aligned one.
 */
#include "engine/world/BoxCollider.hpp"

#include <cmath>
#include <limits>

#include "engine/Transform.hpp"

namespace engine {

Bounds BoxCollider::bounds() const {
    const Transform& t = transform();
    Vector3 half = size * 0.5f;
    Bounds world(t.TransformPoint(center - half), Vector3::zero());
    // Corner 0 already seeds the bounds, so the world origin is not pulled in. The bits of i pick
    // the signs: i = 5 is +x, -y, +z.
    for (int i = 1; i < 8; ++i) {
        Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        world.Encapsulate(t.TransformPoint(center + corner));
    }
    return world;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform& t = transform();
    // Test in the box's local frame (a slab test), then measure the distance back in the world.
    Vector3 o = t.InverseTransformPoint(ray.origin);
    Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    Vector3 mn = center - size * 0.5f, mx = center + size * 0.5f;
    float tMin = 0.0f, tMax = std::numeric_limits<float>::infinity();
    int axisHit = -1;
    float sign = -1.0f;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float mns[3] = {mn.x, mn.y, mn.z}, mxs[3] = {mx.x, mx.y, mx.z};
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to these two faces would divide by almost zero; it misses unless its
        // origin lies between them.
        if (std::abs(ds[a]) < 1e-9f) {
            if (os[a] < mns[a] || os[a] > mxs[a]) return false;
            continue;
        }
        float inv = 1.0f / ds[a];
        // With origin x -3, direction 1 and faces at -0.5 and 0.5, t0 is 2.5, t1 is 3.5 and the
        // normal is -x. From x 3 with direction -1 the two swap and the normal is +x.
        float t0 = (mns[a] - os[a]) * inv, t1 = (mxs[a] - os[a]) * inv;
        float s = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.0f;
        }
        if (t0 > tMin) {
            tMin = t0;
            axisHit = a;
            sign = s;
        }
        tMax = std::min(tMax, t1);
        // This also rejects a box behind the origin, because tMin starts at 0.
        if (tMin > tMax) return false;
    }
    // A ray starting inside the box hits it at its origin.
    Vector3 localPoint = o + d * tMin;
    Vector3 worldPoint = t.TransformPoint(localPoint);
    float distance = Vector3::Distance(ray.origin, worldPoint);
    if (distance > maxDistance) return false;
    Vector3 localNormal;
    if (axisHit == 0)
        localNormal = {sign, 0, 0};
    else if (axisHit == 1)
        localNormal = {0, sign, 0};
    else if (axisHit == 2)
        localNormal = {0, 0, sign};
    else
        localNormal = -ray.direction;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = worldPoint;
    // With no face entered, localNormal is the reversed ray direction, which is already in world
    // space and must not be transformed.
    hit.normal = axisHit >= 0 ? t.TransformDirection(localNormal).normalized() : localNormal;
    hit.distance = distance;
    return true;
}

}  // namespace engine
