#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

class DrawList;

// What paints a frame. The engine calls BeginFrame, Submit with the sorted draw list, then EndFrame, once
// per rendered frame.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void BeginFrame(int width, int height, Color clearColor) = 0;
    virtual void Submit(const DrawList& list) = 0;
    virtual void EndFrame() = 0;
    // The last frame as RGBA bytes, top row first (false when the backend cannot).
    virtual bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

}  // namespace engine
