#pragma once

#include <cstdint>

namespace corvane {

// Progress of one challenge entry; persisted as its number in the challenge save record.
enum class ChallengeState : int32_t {
    Unavailable = 0,
    Available = 1,
    Unlocked = 2,
    Failed = 3,
    Completed = 4,
};

}  // namespace corvane
