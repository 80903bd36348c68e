#pragma once

#include <cstdint>

namespace engine {

// Memory statistics for the start-up profiler.
class Profiler {
public:
    // Bytes currently allocated from the heap by the process (0 where the allocator does not tell).
    static std::int64_t GetTotalAllocatedMemoryLong();
};

}  // namespace engine
