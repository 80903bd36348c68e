#include "ecs/EntityStorage.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ecs {

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
// The first chunk fits a handful of entities (most contexts hold few); each next one doubles, up to this.
constexpr std::size_t kFirstChunk = 1024;
constexpr std::size_t kLargestChunk = 16 * 1024;  // little room left unused at the end
}  // namespace

void* EntityStorage::Allocate(std::size_t size) {
    size = std::max<std::size_t>(size, 1);
    // A type's alignment divides its size, so an object is aligned for any ordinary type of its size at the
    // size's lowest set bit (at most max_align_t): objects of 40 bytes sit 8-aligned side by side.
    const std::size_t align = std::min(kAlign, size & (~size + 1));
    std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(_next) % align) % align;
    if (size + pad > _left) {
        std::size_t chunk = _chunks.empty() ? kFirstChunk : std::min(_chunks.back().size * 2, kLargestChunk);
        chunk = std::max(chunk, size);
        // operator new[] of std::byte aligns for any ordinary type.
        _chunks.push_back(Chunk{std::make_unique_for_overwrite<std::byte[]>(chunk), chunk});
        _next = _chunks.back().memory.get();
        _left = chunk;
        _capacity += chunk;
        pad = 0;
    }
    void* p = _next + pad;
    _next += pad + size;
    _left -= pad + size;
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
