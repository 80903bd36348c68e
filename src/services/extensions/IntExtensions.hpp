#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "services/helpers/DefaultValue.hpp"

namespace corvane {

// Whole-number helpers. All arithmetic is done in 64 bits and narrowed at the end, so no input can overflow
// (Mod(INT32_MIN, -1) is 0 instead of a division trap); for every input that does not overflow in 32 bits the
// results are the plain 32-bit ones.
class IntExtensions {
public:
    // 0 when m is 0; otherwise r = x - m * trunc(x / m), plus m when r is negative (0 to m - 1 for m > 0).
    static int32_t Mod(int32_t x, int32_t m);

    // n >= start and n - start a whole multiple of interval; for interval 0 only n == start.
    static bool IsInIntervalSequence(int32_t n, int32_t start, int32_t interval);
    // The same, and n <= end.
    static bool IsInIntervalSequence(int32_t n, int32_t start, int32_t end, int32_t interval);
    // -1 off the sequence; otherwise (n - start) / interval. For interval 0: 0 when n == start, else -1.
    static int32_t GetIndexInIntervalSequence(int32_t n, int32_t start, int32_t interval);
    // (n - start) / interval cut towards zero; 0 for interval 0.
    static int32_t GetIndexInSequence(int32_t n, int32_t start, int32_t interval);

    // T's default for an empty array; otherwise the element at index clamped to 0 .. count - 1.
    template <typename T>
    static T GetAtIndexClamped(std::span<const T> array, int32_t index) {
        if (array.empty()) {
            return DefaultValue<T>::Get();
        }
        const int64_t last = static_cast<int64_t>(array.size()) - 1;
        const int64_t clamped = index < 0 ? 0 : (index > last ? last : index);
        return array[static_cast<std::size_t>(clamped)];
    }
    template <typename T>
    static T GetAtIndexClamped(const std::vector<T>& array, int32_t index) {
        return GetAtIndexClamped(std::span<const T>(array.data(), array.size()), index);
    }
};

}  // namespace corvane
