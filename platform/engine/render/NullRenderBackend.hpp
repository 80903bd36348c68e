#pragma once

#include <utility>

#include "engine/render/DrawList.hpp"
#include "engine/render/IRenderBackend.hpp"

namespace engine {

// The headless backend: keeps a copy of the last submitted draw list for tests and counts frames. Its
// capture paints the clear colour and the screen boxes of the untextured quads (enough for checks of
// layout and colour; no textures, text or meshes).
class NullRenderBackend : public IRenderBackend {
public:
    void BeginFrame(int width, int height, Color clearColor) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // What Submit does, without the copy: `list`'s contents become the last list, and `list` gets the buffers of the
    // one before (its contents stale, to be rebuilt).
    void SubmitByExchange(DrawList& list) { std::swap(last_, list); }

    const DrawList& last() const { return last_; }
    int framesBegun() const { return framesBegun_; }
    int framesEnded() const { return framesEnded_; }
    Color clearColor() const { return clear_; }

private:
    DrawList last_;
    int width_ = 0;
    int height_ = 0;
    Color clear_;
    int framesBegun_ = 0;
    int framesEnded_ = 0;
};

}  // namespace engine
