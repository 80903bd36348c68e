#pragma once

#include <stdexcept>

namespace corvane {

class DictionaryExtensions {
public:
    // A new map with every entry of first, then every entry of second. A key present in both is an error:
    // merging two sources that both define a value would silently drop one of them.
    template <typename Map>
    static Map Combine(const Map& first, const Map& second) {
        Map result;
        for (const auto& entry : first) {
            result.emplace(entry.first, entry.second);
        }
        for (const auto& entry : second) {
            if (!result.emplace(entry.first, entry.second).second) {
                throw std::invalid_argument(
                    "DictionaryExtensions::Combine: an item with the same key has already been added");
            }
        }
        return result;
    }
};

}  // namespace corvane
