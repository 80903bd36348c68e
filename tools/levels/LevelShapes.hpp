#pragma once

#include <string>
#include <vector>

namespace levels {

// Pixel-art figures for boards: a named membership test over a w x h grid of cells (y up).
class LevelShapes {
public:
    using Inside = bool (*)(int x, int y, int w, int h);
    struct Shape {
        const char* name;
        Inside inside;
    };

    static const std::vector<Shape>& All();
    // std::out_of_range when no figure has the name.
    static const Shape& Named(const std::string& name);

    // The figure rasterised at w x h (true = cell), reduced to its largest 4-connected part and cropped so
    // that its first column and first row hold cells. `width` and `height` receive the cropped size.
    static std::vector<bool> Rasterise(const Shape& shape, int w, int h, int& width, int& height);
};

}  // namespace levels
