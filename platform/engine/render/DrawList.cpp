#include "engine/render/DrawList.hpp"

#include <algorithm>

namespace engine {

Rect DrawCommand::ScreenRect() const {
    Vector2 mn{corners[0].x, corners[0].y}, mx = mn;
    for (const auto& c : corners) {
        mn = Vector2::Min(mn, {c.x, c.y});
        mx = Vector2::Max(mx, {c.x, c.y});
    }
    return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

void DrawList::Clear() {
    commands_.clear();
    cameras_.clear();
    nextSequence_ = 0;
}

DrawCommand& DrawList::Add(const DrawCommand& command) {
    DrawCommand& added = commands_.emplace_back(command);
    added.sequence = nextSequence_++;
    return added;
}

void DrawList::Sort() {
    // Sort small keys, then move each command once (commands are large).
    keys_.clear();
    for (std::uint32_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        keys_.push_back({c.camera, c.layer, c.depth, i});
    }
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        // World items (per camera, in camera order) come before the screen-space UI.
        bool aUi = a.camera < 0, bUi = b.camera < 0;
        if (aUi != bUi) return !aUi;
        if (!aUi && a.camera != b.camera) return a.camera < b.camera;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (!aUi && a.depth != b.depth) return a.depth > b.depth;  // far first
        return a.index < b.index;
    });
    scratch_.clear();
    for (const SortKey& k : keys_) scratch_.push_back(commands_[k.index]);
    commands_.swap(scratch_);
}

void DrawList::CopyFrom(const DrawList& other) {
    commands_.assign(other.commands_.begin(), other.commands_.end());
    cameras_.assign(other.cameras_.begin(), other.cameras_.end());
    nextSequence_ = other.nextSequence_;
    screenWidth = other.screenWidth;
    screenHeight = other.screenHeight;
}

}  // namespace engine
