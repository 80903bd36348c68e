/*
 * Sums glibc's in-use heap bytes and its separately mmapped blocks; without mallinfo2 (glibc 2.33)
 * it reports 0.
 */
#include "engine/Profiler.hpp"

#include <malloc.h>

namespace engine {

std::int64_t Profiler::GetTotalAllocatedMemoryLong() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

}  // namespace engine
