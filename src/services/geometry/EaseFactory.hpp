#pragma once

#include "tween/Ease.hpp"

namespace corvane {

// Easing functions made from parameters.
class EaseFactory {
public:
    // Progress that starts slowly (a cubic over the first attackRatio of the time), runs at a constant rate,
    // and ends slowly (a mirrored cubic over the last decayRatio): the pieces meet with equal value and slope,
    // from 0 at the start to 1 at the end. A ratio of 0 leaves its piece out. std::invalid_argument when the
    // ratios add up to more than 1, or one is negative or not a finite number.
    static tween::EaseFunction EaseAttackDecay(float attackRatio, float decayRatio);
};

}  // namespace corvane
