#pragma once

#include <vector>

#include "puzzle/svg/SvgShape.hpp"

namespace corvane {

// Everything the reader takes from one document, each list in document order.
struct SvgData {
    std::vector<SvgPath> Paths;
    std::vector<SvgCircle> Circles;
    std::vector<SvgEllipse> Ellipses;
    std::vector<SvgRect> Rects;
    float Width = 0;
    float Height = 0;
};

}  // namespace corvane
