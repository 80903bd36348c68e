#pragma once

#include <cstdint>

namespace corvane {

// Kind of a requested notification haptic.
enum class NotificationFeedback : int32_t {
    None = 0,
    Success = 1,
    Warning = 2,
    Error = 3,
};

}  // namespace corvane
