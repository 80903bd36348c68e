#pragma once

#include <iterator>
#include <utility>

namespace engine {

// A stable insertion sort that never allocates (std::stable_sort may): for the short lists of the render
// walk and the raycasts, and for lists that are nearly sorted already.
template <class It, class Less>
void StableSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        while (j != first && less(value, *std::prev(j))) {
            *j = std::move(*std::prev(j));
            --j;
        }
        *j = std::move(value);
    }
}

}  // namespace engine
