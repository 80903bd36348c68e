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
    // Appends a default command, to be filled in place.
    DrawCommand& Add();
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
    // A command's place in the painting order packed into two words compared as one unsigned number: high
    // the screen-space flag, camera and layer; low the depth (far first) and the walk index.
    struct SortKey {
        std::uint64_t high;
        std::uint64_t low;
        bool operator<(const SortKey& o) const { return high != o.high ? high < o.high : low < o.low; }
        // The same order, compared as one 128-bit number (no branches).
        static bool Below(const SortKey& a, const SortKey& b);
    };
    // Orders keys_ (distinct keys: the walk index is in each).
    void SortKeys();
    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> scratch_;
    std::vector<SortKey> keys_;
    std::vector<SortKey> keyScratch_;
    std::vector<CameraView> cameras_;
    std::uint32_t nextSequence_ = 0;
};

}  // namespace engine
