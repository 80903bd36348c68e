#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tween {

// Easing of a tween's progress. `Unset` stands for the default (DefaultEase below); `Custom` marks a tween
// eased by a curve or an ease function.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

// The ease of a tween that names none: OutQuad (a quick start that settles softly, right for the UI slides,
// fades and value counters that rely on "the default"). Sequences themselves run linearly unless eased.
inline constexpr Ease DefaultEase = Ease::OutQuad;
inline constexpr float DefaultOvershoot = 1.70158f;

// A custom ease: (elapsed time, duration, overshoot or amplitude, period) -> eased progress (0 at the start,
// 1 at the end; values outside [0, 1] overshoot).
using EaseFunction = std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

// Eased progress of `time` in [0, duration]; a duration of 0 or less gives 1. Unset uses DefaultEase;
// Custom is linear here (the tween carries its own function). `overshootOrAmplitude` is the overshoot of the
// Back eases and the amplitude of the Elastic ones; `period` is the Elastic period (0: 0.3 of the duration).
float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = DefaultOvershoot, float period = 0);

// The ease of a name as data writes it ("Linear", "InOutSine", "OutBack"; case does not matter; "default"
// and "Unset" give DefaultEase). TryParseEase returns nothing for an unknown name; EaseFromName throws
// std::invalid_argument for one.
std::optional<Ease> TryParseEase(std::string_view name);
Ease EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace tween
