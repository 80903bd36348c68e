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
    SortKeys();
    scratch_.clear();
    for (const SortKey& k : keys_) scratch_.push_back(commands_[static_cast<std::uint32_t>(k.low)]);
    commands_.swap(scratch_);
}

namespace {

__extension__ using Wide = unsigned __int128;

// The pointer `second` when `pick` is set, else `first`, chosen by arithmetic: a compiler given a condition here
// may branch on it, and these conditions are a coin toss.
template <class T>
[[gnu::always_inline]] inline const T* choose(bool pick, const T* first, const T* second) {
    const std::uintptr_t mask = 0 - static_cast<std::uintptr_t>(pick);
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(first), b = reinterpret_cast<std::uintptr_t>(second);
    return reinterpret_cast<const T*>(a ^ ((a ^ b) & mask));
}

}  // namespace

bool DrawList::SortKey::Below(const SortKey& a, const SortKey& b) {
    return ((Wide{a.high} << 64) | a.low) < ((Wide{b.high} << 64) | b.low);
}

void DrawList::SortKeys() {
    // A merge sort whose merges pick without branching: the walk's keys come in an order a comparison sort cannot
    // predict (world items by depth, many sharing one), and a mispredicted branch per comparison costs more than
    // the comparison. Runs double in width each pass, between the keys and a second buffer kept for it.
    const std::size_t n = keys_.size();
    keyScratch_.resize(n);
    SortKey* from = keys_.data();
    SortKey* to = keyScratch_.data();
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t start = 0; start < n; start += 2 * width) {
            const SortKey* a = from + start;
            const SortKey* const aEnd = from + std::min(start + width, n);
            const SortKey* b = aEnd;
            const SortKey* const bEnd = from + std::min(start + 2 * width, n);
            SortKey* out = to + start;
            if (bEnd - b == aEnd - a) {
                // Two runs of one width: merged from both ends at once, two independent chains of picks. With
                // distinct keys neither end runs out of a run before each has made `width` picks.
                const SortKey* aLast = aEnd - 1;
                const SortKey* bLast = bEnd - 1;
                SortKey* outLast = out + 2 * width - 1;
                for (std::size_t k = 0; k < width; ++k) {
                    const bool fromB = SortKey::Below(*b, *a);
                    *out++ = *choose(fromB, a, b);
                    b += fromB;
                    a += !fromB;
                    const bool fromA = SortKey::Below(*bLast, *aLast);
                    *outLast-- = *choose(fromA, bLast, aLast);
                    aLast -= fromA;
                    bLast -= !fromA;
                }
                continue;
            }
            while (a != aEnd && b != bEnd) {
                const bool fromB = SortKey::Below(*b, *a);
                *out++ = *choose(fromB, a, b);
                b += fromB;
                a += !fromB;
            }
            while (a != aEnd) *out++ = *a++;
            while (b != bEnd) *out++ = *b++;
        }
        std::swap(from, to);
    }
    if (from != keys_.data()) keys_.swap(keyScratch_);
}

void DrawList::CopyFrom(const DrawList& other) {
    commands_.assign(other.commands_.begin(), other.commands_.end());
    cameras_.assign(other.cameras_.begin(), other.cameras_.end());
    nextSequence_ = other.nextSequence_;
    screenWidth = other.screenWidth;
    screenHeight = other.screenHeight;
}

}  // namespace engine
