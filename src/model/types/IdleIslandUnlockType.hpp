#pragma once

#include <cstdint>

namespace corvane {

// How an idle island opens: by completed puzzle levels, or never (announced as coming soon).
enum class IdleIslandUnlockType : int32_t {
    ComingSoon = -1,
    Level = 0,
};

}  // namespace corvane
