/*
 * Keeps a frame's size, clear colour and draw list so that Capture can later paint them into an
 * RGBA buffer on the CPU. Nothing is painted during the frame itself: each Capture starts again
 * from the stored state.
 */
#include "engine/render/NullRenderBackend.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Capture sizes its image from these values, not from the list's own screen size.
void NullRenderBackend::BeginFrame(int width, int height, Color clearColor) {
    width_ = width;
    height_ = height;
    clear_ = clearColor;
    ++framesBegun_;
}

// The copied commands still point at the engine's objects; Capture only tests the texture pointer
// for null.
void NullRenderBackend::Submit(const DrawList& list) { last_.CopyFrom(list); }

void NullRenderBackend::EndFrame() { ++framesEnded_; }

bool NullRenderBackend::Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    width = width_;
    height = height_;
    rgba.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    Color32 clear = Color32::FromColor(clear_);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = clear.r;
        rgba[i + 1] = clear.g;
        rgba[i + 2] = clear.b;
        rgba[i + 3] = clear.a;
    }
    // Painted in list order, so later quads blend over earlier ones.
    for (const DrawCommand& c : last_.commands()) {
        if (c.kind != DrawKind::Rect || c.texture) continue;
        Rect r = c.ScreenRect();
        // Partly covered pixels count in full: x from 1.2 to 3.5 paints columns 1 to 3. Clamping
        // keeps the indices inside the buffer, and a box wholly off screen gives empty loops.
        int x0 = std::max(0, static_cast<int>(std::floor(r.xMin())));
        int x1 = std::min(width_, static_cast<int>(std::ceil(r.xMax())));
        int y0 = std::max(0, static_cast<int>(std::floor(r.yMin())));
        int y1 = std::min(height_, static_cast<int>(std::ceil(r.yMax())));
        float a = std::clamp(c.color.a, 0.0f, 1.0f);
        for (int y = y0; y < y1; ++y) {
            // Rows are stored top first; screen y grows upwards.
            std::size_t row = static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_);
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* p = &rgba[(row + static_cast<std::size_t>(x)) * 4];
                auto blend = [a](std::uint8_t dst, float src) {
                    // White at alpha 0.5 over 0 gives 127.5, rounded to 128.
                    float v = std::clamp(src, 0.0f, 1.0f) * 255.0f * a + static_cast<float>(dst) * (1 - a);
                    return static_cast<std::uint8_t>(std::lround(v));
                };
                p[0] = blend(p[0], c.color.r);
                p[1] = blend(p[1], c.color.g);
                p[2] = blend(p[2], c.color.b);
                // Alpha adds up to at most 255 and is truncated, so 127.5 becomes 127.
                p[3] = static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(p[3]) + a * 255.0f));
            }
        }
    }
    return true;
}

}  // namespace engine
