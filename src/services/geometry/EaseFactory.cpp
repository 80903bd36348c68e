/*
 * Builds an easing function by checking the ratios and computing the constant middle slope once,
 * then capturing them by value in the returned lambda.
 */
#include "services/geometry/EaseFactory.hpp"

#include <cmath>
#include <stdexcept>

#include "services/geometry/Bezier.hpp"

namespace corvane {

tween::EaseFunction EaseFactory::EaseAttackDecay(float attackRatio, float decayRatio) {
    if (!std::isfinite(attackRatio) || !std::isfinite(decayRatio) || attackRatio < 0.0f || decayRatio < 0.0f)
        throw std::invalid_argument("Attack and decay ratios must be finite and not negative.");
    if (attackRatio + decayRatio > 1.0f)
        throw std::invalid_argument("Sum of attack and decay ratio must not be bigger than 1.");
    const float k = 0.6666667f;
    // Each cubic covers a third of the distance full speed would, hence the lost two thirds.
    // Ratios of 0.25 each give s = 1.5: 0.125 + 0.75 + 0.125 = 1.
    const float s = 1.0f / (1.0f - k * attackRatio - k * decayRatio);
    const float a = attackRatio, d = decayRatio;
    return [a, d, s](float x, float duration, float, float) {
        // The negated test also catches NaN.
        if (!(duration > 0.0f)) return 1.0f;
        if (a > 0.0f && x <= a * duration) return Bezier::GetPoint(0.0f, 0.0f, 0.0f, a * s / 3.0f, x / (a * duration));
        if (d > 0.0f && x >= duration - d * duration) {
            // Runs from 1 down to 0, mirroring the attack cubic.
            const float t = 1.0f - (x - (duration - d * duration)) / (d * duration);
            return 1.0f - Bezier::GetPoint(0.0f, 0.0f, 0.0f, d * s / 3.0f, t);
        }
        return a * s / 3.0f + (x - a * duration) * s / duration;
    };
}

}  // namespace corvane
