#pragma once

#include <cstdint>

namespace corvane {

// The player's answer on the popup shown before the system's consent alert.
enum class ConsentAlertPrePopupResult : int32_t {
    Allow = 0,
    Deny = 1,
    Later = 2,
};

}  // namespace corvane
