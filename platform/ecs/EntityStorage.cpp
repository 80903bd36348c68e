#include "ecs/EntityStorage.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace ecs {

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
// The first chunk fits a handful of entities (most contexts hold few); each next one doubles, up to this.
constexpr std::size_t kFirstChunk = 1024;
constexpr std::size_t kLargestChunk = 64 * 1024;
}  // namespace

void* EntityStorage::Allocate(std::size_t size) {
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + kAlign - 1) / kAlign * kAlign;
    if (rounded > _left) {
        std::size_t chunk = _chunks.empty() ? kFirstChunk : std::min(_chunks.back().size * 2, kLargestChunk);
        chunk = std::max(chunk, rounded);
        // operator new[] of std::byte aligns for any ordinary type.
        _chunks.push_back(Chunk{std::make_unique_for_overwrite<std::byte[]>(chunk), chunk});
        _next = _chunks.back().memory.get();
        _left = chunk;
        _capacity += chunk;
    }
    void* p = _next;
    _next += rounded;
    _left -= rounded;
    return p;
}

bool EntityStorage::Owns(const void* p) const noexcept {
    const std::less<const void*> before;
    // Newest first: the object asked about is nearly always the one just made.
    for (auto it = _chunks.rbegin(); it != _chunks.rend(); ++it) {
        const std::byte* begin = it->memory.get();
        if (!before(p, begin) && before(p, begin + it->size)) return true;
    }
    return false;
}

}  // namespace ecs
