#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace corvane {

// A scene component holding a straight line between two points, for tools and gizmos.
class Line : public engine::Cloneable<Line, engine::Component> {
public:
    engine::Vector3 P0;
    engine::Vector3 P1;

    // The points a new line starts with in the authoring tool.
    void Reset() {
        P0 = engine::Vector3(0, 0, 0);
        P1 = engine::Vector3(1, 1, 0);
    }
};

}  // namespace corvane
