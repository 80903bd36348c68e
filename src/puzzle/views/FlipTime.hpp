#pragma once

#include <algorithm>

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "services/config/IQorConfig.hpp"
#include "tween/AnimationCurve.hpp"

namespace Qor {

// The time of one spreading step: the configured flip time, shortened along the flip curve as the number of
// flips done so far grows to 10: T - T * curve(min(flips / 10, 1)).
inline float FlipTime(corvane::Contexts& contexts) {
    const corvane::IQorConfig& config = *contexts.config->qor();
    const float flips = contexts.game->hasQorFlipCount() ? static_cast<float>(contexts.game->qorFlipCount().Value) : 0.0f;
    const float t = config.FlipTime();
    return t - t * config.FlipCurve().Evaluate(std::min(flips / 10.0f, 1.0f));
}

}  // namespace Qor
