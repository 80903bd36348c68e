#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawCommand.hpp"

namespace engine {

// The frame's painting order: the cameras (by depth) with the world items each sees, back to front, then
// the screen-space UI by canvas sorting order and hierarchy order. Buffers are kept between frames.
class DrawList {
public:
    void Clear();
    DrawCommand& Add(const DrawCommand& command);
    void AddCamera(const CameraView& view) { cameras_.push_back(view); }
    // Orders the commands for painting (no allocation).
    void Sort();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<CameraView>& cameras() const { return cameras_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }

    int screenWidth = 0;
    int screenHeight = 0;

    // Copies another list's contents, reusing this list's buffers.
    void CopyFrom(const DrawList& other);

private:
    struct SortKey {
        std::int32_t camera;
        std::int32_t layer;
        float depth;
        std::uint32_t index;
    };
    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> scratch_;
    std::vector<SortKey> keys_;
    std::vector<CameraView> cameras_;
    std::uint32_t nextSequence_ = 0;
};

}  // namespace engine
