/*
 * Computes how many pixels a font unit covers for a draw command, and where a rendered string then
 * goes inside its box. Both steps are plain arithmetic with no stored state.
 */
#include "engine/backend/sdl/TextPlacement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Transform.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace engine::sdl {

float TextPlacement::UnitPixels(const DrawCommand& c, const DrawList& list) {
    if (c.camera < 0 || static_cast<std::size_t>(c.camera) >= list.cameras().size()) return 1.0f;
    const CameraView& view = list.cameras()[static_cast<std::size_t>(c.camera)];
    // An orthographic size of 5 gives a view 10 units tall; on 1000 pixels that is 100 pixels a
    // unit, or 200 with a y scale of 2. The depth floor keeps the perspective height above zero.
    const float worldHeight =
        view.orthographic ? 2.0f * view.orthographicSize
                          : 2.0f * std::tan(view.fieldOfView * 0.5f * Mathf::Deg2Rad) * std::max(c.depth, 1e-4f);
    const float scale = c.transform ? std::abs(c.transform->lossyScale().y) : 1.0f;
    return worldHeight > 0 ? view.pixelRect.height / worldHeight * scale : 0.0f;
}

TextPlacement::Box TextPlacement::Place(const DrawCommand& c, Vector2 topLeft, float w, float h, int width,
                                        int height) {
    const auto anchor = static_cast<TextAnchor>(std::clamp(c.alignment, 0, 8));
    // Wrapped renders are as wide as the wrap width (rounded up), which is not an overflow.
    float dw = static_cast<float>(width), dh = static_cast<float>(height);
    const bool shrink = w >= 1 && dw > std::ceil(w) + 0.5f;
    // A 200 x 30 render in a box 100 wide becomes 100 x 15, keeping its proportions.
    if (shrink) {
        dh *= w / dw;
        dw = w;
    }
    const float hf = HorizontalFraction(anchor), vf = VerticalFraction(anchor);
    // With y pointing down, a vertical fraction of 1 puts the text at the top of the box and 0 at
    // the bottom.
    Box box{topLeft.x + (w - dw) * hf, topLeft.y + (h - dh) * (1.0f - vf), dw, dh};
    if (!shrink) {
        box.x = std::round(box.x);
        box.y = std::round(box.y);
    }
    return box;
}

}  // namespace engine::sdl
