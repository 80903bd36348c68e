#pragma once

#include <cstdint>

namespace corvane {

// The layer a modal belongs to; each category has its own modal stack.
enum class ModalCategory : int32_t {
    Screen = 0,
    Popup = 1,
    ModalPopup = 2,
};

}  // namespace corvane
