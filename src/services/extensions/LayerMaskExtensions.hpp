#pragma once

#include <cstdint>

namespace corvane {

class LayerMaskExtensions {
public:
    // True when mask AND (1 << (layer mod 32)), read as a signed 32-bit number, is above 0, so layer 31
    // (the sign bit) is never contained.
    static bool ContainsLayer(int32_t mask, int32_t layer) {
        const uint32_t bit = uint32_t{1} << (static_cast<uint32_t>(layer) & 31u);
        return static_cast<int32_t>(static_cast<uint32_t>(mask) & bit) > 0;
    }
};

}  // namespace corvane
