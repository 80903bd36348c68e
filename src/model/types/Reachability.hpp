#pragma once

#include <cstdint>

namespace corvane {

// Whether the game's backend can be reached; `None` until the first check has answered.
enum class Reachability : int32_t {
    None = 0,
    Online = 1,
    Offline = 2,
};

}  // namespace corvane
