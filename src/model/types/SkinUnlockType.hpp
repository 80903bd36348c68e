#pragma once

#include <cstdint>

namespace corvane {

// How a skin is unlocked. The numbers are persisted and shipped in the catalogue, so they never change.
enum class SkinUnlockType : int32_t {
    Disabled = -1,
    Money = 0,
    Level = 1,
    Instagram = 2,
    Progress = 3,
    Buy = 4,
    Chest = 5,
    Rewarded = 6,
    RewardedRandom = 7,
    Time = 8,
    Goal = 9,
    Puzzle = 10,
};

}  // namespace corvane
