#pragma once

#include "idle/views/TransformData.hpp"

namespace engine {
class Transform;
}

namespace corvane {

class TransformExtensions {
public:
    // Sets the transform's world position and rotation.
    static void Apply(engine::Transform& transform, const TransformData& data);
    // Reads them.
    static TransformData GetTransformData(const engine::Transform& transform);
};

}  // namespace corvane
