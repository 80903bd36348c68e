#include "services/extensions/IntExtensions.hpp"

namespace corvane {

int32_t IntExtensions::Mod(int32_t x, int32_t m) {
    if (m == 0) {
        return 0;
    }
    const int64_t wide = m;
    int64_t r = static_cast<int64_t>(x) % wide;  // the same as x - m * trunc(x / m)
    if (r < 0) {
        r += wide;
    }
    // Only a negative m can leave the 32-bit range here (r + m below INT32_MIN); it wraps as 32-bit
    // arithmetic would.
    return static_cast<int32_t>(r);
}

bool IntExtensions::IsInIntervalSequence(int32_t n, int32_t start, int32_t interval) {
    if (n < start) {
        return false;
    }
    if (interval == 0) {
        return n == start;
    }
    const int64_t offset = static_cast<int64_t>(n) - start;
    return offset % interval == 0;
}

bool IntExtensions::IsInIntervalSequence(int32_t n, int32_t start, int32_t end, int32_t interval) {
    return IsInIntervalSequence(n, start, interval) && n <= end;
}

int32_t IntExtensions::GetIndexInIntervalSequence(int32_t n, int32_t start, int32_t interval) {
    if (!IsInIntervalSequence(n, start, interval)) {
        return -1;
    }
    if (interval == 0) {
        return 0;
    }
    return static_cast<int32_t>((static_cast<int64_t>(n) - start) / interval);
}

int32_t IntExtensions::GetIndexInSequence(int32_t n, int32_t start, int32_t interval) {
    if (interval == 0) {
        return 0;
    }
    return static_cast<int32_t>((static_cast<int64_t>(n) - start) / interval);
}

}  // namespace corvane
