#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace corvane {

// Copying helpers on arrays: each returns a new array and leaves its argument alone.
class ArrayExtension {
public:
    // A new array one longer, the element last.
    template <typename T>
    static std::vector<T> Add(const std::vector<T>& array, const T& element) {
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.insert(result.end(), array.begin(), array.end());
        result.push_back(element);
        return result;
    }

    // The array without its first element equal to the given one; an unchanged copy when there is none.
    template <typename T>
    static std::vector<T> Remove(const std::vector<T>& array, const T& element) {
        const auto it = std::find(array.begin(), array.end(), element);
        if (it == array.end()) {
            return array;
        }
        return RemoveAt(array, static_cast<int>(it - array.begin()));
    }

    // A new array one shorter, without the element at index (0 to length - 1).
    template <typename T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            throw std::out_of_range("ArrayExtension::RemoveAt: index out of range");
        }
        std::vector<T> result;
        result.reserve(array.size() - 1);
        result.insert(result.end(), array.begin(), array.begin() + index);
        result.insert(result.end(), array.begin() + index + 1, array.end());
        return result;
    }
};

}  // namespace corvane
