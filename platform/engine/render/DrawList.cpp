#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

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

namespace {

// A float's bits as an unsigned number in the float's order (-0 counted as +0).
std::uint32_t orderedBits(float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

}  // namespace

DrawCommand& DrawList::Add() {
    DrawCommand& added = commands_.emplace_back();
    added.sequence = nextSequence_++;
    return added;
}

void DrawList::Sort() {
    // Order small keys, then move each command once (commands are large). World items come per camera, in camera
    // order, before the screen-space UI; then by layer; world items far first; then in walk order.
    keys_.clear();
    bool sorted = true;
    for (std::uint32_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        const bool ui = c.camera < 0;
        SortKey key;
        key.high =
            (ui ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.camera)) << 32) |
            (static_cast<std::uint32_t>(c.layer) ^ 0x80000000u);
        key.low = (ui ? std::uint64_t{0} : static_cast<std::uint64_t>(~orderedBits(c.depth)) << 32) | i;
        if (i > 0 && key < keys_.back()) sorted = false;
        keys_.push_back(key);
    }
    if (sorted) return;  // the walk already painted in order
    std::sort(keys_.begin(), keys_.end());
    scratch_.clear();
    for (const SortKey& k : keys_) scratch_.push_back(commands_[static_cast<std::uint32_t>(k.low)]);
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
