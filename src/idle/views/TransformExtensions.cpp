/*
 * Carries a pose from a TransformData to a Transform and back.
 */
#include "idle/views/TransformExtensions.hpp"

#include "engine/Transform.hpp"

namespace corvane {

void TransformExtensions::Apply(engine::Transform& transform, const TransformData& data) {
    transform.SetPosition(data.Position);
    transform.SetRotation(data.Rotation);
}

// The result is a copy, so a tween can keep it as its start while the transform moves.
TransformData TransformExtensions::GetTransformData(const engine::Transform& transform) {
    return {transform.position(), transform.rotation()};
}

}  // namespace corvane
