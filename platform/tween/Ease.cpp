/*
 * Turns elapsed time into eased progress with closed-form curves, and maps eases to names and
 * back. Evaluate normalises time by duration, replaces Unset with the default, then picks a
 * formula; the bounce and elastic families share one helper each and get their other variants by
 * mirroring it. The name functions all read one table, compared without regard to case. Nothing
 * here holds mutable state, so a result depends only on the arguments.
 */
#include "tween/Ease.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;

// Four parabolas that meet at height 1. Since n equals d squared, the first arc reaches n *
// (1/d)^2 = 1 at its end. The second is centred on 1.5/d with its low point at 0.75, and half a
// width of 0.5/d adds 0.25, which gives 1 again. Changing one constant alone opens a jump at a
// joint.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic ease-in over normalised t with amplitude a (at least 1) and period p (fraction of the duration).
float InElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // asin is defined only up to 1, so an amplitude below 1 is raised to 1 first.
    a = std::max(a, 1.0f);
    // The phase shift makes the curve land on 1: at the end the shifted t is 0, and a *
    // sin(asin(1/a)) = 1. The period must not be 0 here; Evaluate replaces 0 with a fraction.
    float s = p / (2 * kPi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

// The size must equal the number of entries. A larger one would compile and pad the table with
// Unset and an empty name, so an empty string would then parse as the default ease.
constexpr std::array<std::pair<Ease, std::string_view>, 33> kNames{{
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
    {Ease::Custom, "Custom"},
}};

// Sizes are compared first, which keeps the index valid for both views. The casts matter because
// tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float Evaluate(Ease ease, float time, float duration, float overshoot, float period) {
    if (duration <= 0) return 1;
    // t is not clamped, so a time outside the duration extrapolates in the polynomial eases.
    float t = time / duration;
    if (ease == Ease::Unset) ease = DefaultEase;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
    case Ease::Custom: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1;
        return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8 * t * t * t * t;
        float u = t - 1;
        return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = t - 1;
        return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16 * t * t * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u * u * u + 1;
    }
    // 2^-10 is about 0.001, not 0, so the start is pinned to give an exact 0; OutExpo pins its end
    // likewise.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    // The max keeps the root's argument from going negative, and the result from becoming NaN,
    // when t lies outside 0 to 1.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: {
        float u = t - 1;
        return std::sqrt(std::max(0.0f, 1 - u * u));
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
        float u = 2 * t - 2;
        return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
    }
    // The period comes in the unit of duration and becomes a fraction of it: 0.5 over a duration
    // of 2 gives 0.25.
    case Ease::InElastic: return InElastic(t, overshoot, period > 0 ? period / duration : 0.3f);
    case Ease::OutElastic: return 1 - InElastic(1 - t, overshoot, period > 0 ? period / duration : 0.3f);
    case Ease::InOutElastic: {
        // Each half runs the helper over its full range, so a fraction of 0.45 spans 0.225 of the
        // whole tween.
        float p = period > 0 ? period / duration : 0.45f;
        return t < 0.5f ? 0.5f * InElastic(2 * t, overshoot, p)
                        : 0.5f + 0.5f * (1 - InElastic(2 - 2 * t, overshoot, p));
    }
    // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default, and 1 at
    // the end for any overshoot.
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so a larger overshoot is needed for a similar dip:
        // with the default both this ease and InBack dip to about -0.1.
        float s = overshoot * 1.525f;
        if (t < 0.5f) {
            float u = 2 * t;
            return 0.5f * u * u * ((s + 1) * u - s);
        }
        float u = 2 * t - 2;
        return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

// "default" is not in the table, so it is tested separately. "Custom" is refused, because a name
// cannot supply the curve or function it needs.
std::optional<Ease> TryParseEase(std::string_view name) {
    if (SameName(name, "default")) return DefaultEase;
    for (const auto& [ease, text] : kNames)
        if (ease != Ease::Custom && SameName(name, text)) return ease == Ease::Unset ? DefaultEase : ease;
    return std::nullopt;
}

Ease EaseFromName(std::string_view name) {
    if (auto ease = TryParseEase(name)) return *ease;
    throw std::invalid_argument("unknown ease \"" + std::string(name) + "\"");
}

// Not a full inverse of parsing: Unset gives "Unset", which parses back as OutQuad, and "Custom"
// does not parse at all.
std::string_view EaseName(Ease ease) {
    for (const auto& [e, text] : kNames)
        if (e == ease) return text;
    return "Unset";
}

}  // namespace tween
