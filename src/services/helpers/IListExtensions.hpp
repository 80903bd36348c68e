#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "services/extensions/IntExtensions.hpp"
#include "services/helpers/DefaultValue.hpp"
#include "services/random/IRandomService.hpp"
#include "services/random/RandomService.hpp"

namespace corvane {

// Index helpers on lists (any random-access container with size() and operator[]).
class IListExtensions {
public:
    // T's default for an empty list; otherwise the element at index clamped to 0 .. count - 1.
    template <typename List>
    static auto GetAtIndexClamped(const List& list, int32_t index) -> std::decay_t<decltype(list[0])> {
        using T = std::decay_t<decltype(list[0])>;
        if (list.size() == 0) {
            return DefaultValue<T>::Get();
        }
        const int64_t last = static_cast<int64_t>(list.size()) - 1;
        const int64_t clamped = index < 0 ? 0 : (index > last ? last : index);
        return list[static_cast<std::size_t>(clamped)];
    }

    // T's default for an empty list; otherwise the element at Mod(index, count).
    template <typename List>
    static auto GetAtIndexWrapped(const List& list, int32_t index) -> std::decay_t<decltype(list[0])> {
        using T = std::decay_t<decltype(list[0])>;
        const int32_t wrapped = GetIndexWrapped(list, index);
        if (wrapped < 0) {
            return DefaultValue<T>::Get();
        }
        return list[static_cast<std::size_t>(wrapped)];
    }

    // -1 for an empty list; otherwise Mod(index, count).
    template <typename List>
    static int32_t GetIndexWrapped(const List& list, int32_t index) {
        if (list.size() == 0) {
            return -1;
        }
        return IntExtensions::Mod(index, static_cast<int32_t>(list.size()));
    }

    // Fisher-Yates from the end, in place: while n > 1, k = Int(n), n is lowered by one and the elements at k
    // and n are swapped. Uses the Game random service when none is given. A list of 0 or 1 elements is left
    // alone and draws nothing.
    template <typename List>
    static void Shuffle(List& list, IRandomService* randomService = nullptr) {
        int32_t n = static_cast<int32_t>(list.size());
        if (n <= 1) {
            return;
        }
        IRandomService* random = randomService != nullptr ? randomService : RandomService::Game.get();
        if (random == nullptr) {
            throw std::logic_error(
                "IListExtensions::Shuffle: no random service given and RandomService::Game is not created");
        }
        while (n > 1) {
            const int32_t k = random->Int(n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};

}  // namespace corvane
