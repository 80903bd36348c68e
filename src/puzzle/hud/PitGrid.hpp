#pragma once

#include <memory>

#include "engine/Component.hpp"

namespace engine {
class Mesh;
}

namespace Qor {

// The grid drawn in the board's pit: thin lines one unit apart through the object's origin, fitted to the
// pit's rectangle so that the lines stay inside it however the renderer orders the ground and the grid.
// The mesh goes to the MeshFilter of the same object.
class PitGrid : public engine::Cloneable<PitGrid, engine::Component> {
public:
    PitGrid() = default;
    PitGrid(const PitGrid& other) : Cloneable(other), lineWidth(other.lineWidth) {}

    float lineWidth = 0.05f;

    // Lines at every whole x from minX to maxX and every whole y from minY to maxY, in the object's frame.
    void Fit(float minX, float minY, float maxX, float maxY);

private:
    std::shared_ptr<engine::Mesh> _mesh;
};

}  // namespace Qor
