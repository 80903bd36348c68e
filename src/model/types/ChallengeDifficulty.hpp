#pragma once

#include <cstdint>

namespace corvane {

// The tab a challenge entry belongs to; stored and persisted as its number.
enum class ChallengeDifficulty : int32_t {
    Normal = 0,
    Hard = 1,
};

}  // namespace corvane
