#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mesh;

// Simple closed shapes for blocks and scenery, centred on the origin and fitting a unit cube, with the
// triangle winding the renderers expect (outward faces) and recomputed normals. Register adds them as named
// mesh resources ("Mesh.Cube", "Mesh.RoundedCube", "Mesh.Gem", "Mesh.Cylinder", "Mesh.Sphere", "Mesh.Cone").
class MeshShapes {
public:
    static std::shared_ptr<Mesh> Cube(std::string name = "Mesh.Cube");
    // A cube with rounded edges: `roundness` 0 is nearly a cube, 1 a sphere.
    static std::shared_ptr<Mesh> RoundedCube(float roundness = 0.35f, std::string name = "Mesh.RoundedCube");
    // An eight-sided cut stone: a crown above a deeper pavilion.
    static std::shared_ptr<Mesh> Gem(std::string name = "Mesh.Gem");
    static std::shared_ptr<Mesh> Cylinder(int sides = 16, std::string name = "Mesh.Cylinder");
    static std::shared_ptr<Mesh> Sphere(int rings = 8, int segments = 16, std::string name = "Mesh.Sphere");
    static std::shared_ptr<Mesh> Cone(int sides = 16, std::string name = "Mesh.Cone");

    static void Register();
    static const std::vector<std::string>& Names();
};

}  // namespace engine
