#pragma once

#include <cstdint>

namespace corvane {

// What a modal's view is to do next, set by the modal stacks whenever their top changes.
enum class ModalState : int32_t {
    Show = 0,
    Hide = 1,
    Suspend = 2,
    Resume = 3,
};

}  // namespace corvane
