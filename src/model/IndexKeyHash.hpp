#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace corvane {

// Hash of an entity-index key: the standard hash where the key type has one, otherwise a mix of the x and y of
// an integer grid position (engine::Vector2Int has no std::hash of its own).
template <class TKey>
struct IndexKeyHash {
    std::size_t operator()(const TKey& key) const noexcept {
        if constexpr (requires { std::hash<TKey>{}(key); }) {
            return std::hash<TKey>{}(key);
        } else if constexpr (requires {
                                 key.x;
                                 key.y;
                             }) {
            const auto x = static_cast<std::size_t>(static_cast<unsigned>(key.x));
            const auto y = static_cast<std::size_t>(static_cast<unsigned>(key.y));
            return x * 0x9E3779B97F4A7C15ull ^ (y + 0x7F4A7C15u + (x << 6) + (x >> 2));
        } else {
            static_assert(sizeof(TKey) == 0, "index key type needs a std::hash specialisation");
        }
    }
};

}  // namespace corvane
