/*
 * Keeps the colour and alpha keys in the order given and works out a colour on demand. Evaluate
 * sorts copies of both lists on each call, then runs them separately through Blend, so colour and
 * alpha keys need not share times or counts.
 */
#include "engine/Gradient.hpp"

#include <algorithm>

namespace engine {
namespace {

// The value at `time` of keys sorted by time: the neighbours' linear blend, the end keys' value outside.
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    const Key* previous = nullptr;
    for (const Key& key : keys) {
        if (time <= key.time) {
            if (previous == nullptr || key.time <= previous->time) return get(key);
            // Keys at 0.2 and 0.6 with time 0.3 give t = 0.1 / 0.4 = 0.25, a quarter of the way to
            // the later key.
            const float t = (time - previous->time) / (key.time - previous->time);
            return get(*previous) + (get(key) - get(*previous)) * t;
        }
        previous = &key;
    }
    return get(*previous);
}

}  // namespace

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    // Cuts by position before any sorting, so the keys dropped are the last given, not the latest
    // in time.
    if (colorKeys.size() > MaxKeys) colorKeys.resize(MaxKeys);
    if (alphaKeys.size() > MaxKeys) alphaKeys.resize(MaxKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::vector<ColorKey> colors = colorKeys_;
    std::vector<AlphaKey> alphas = alphaKeys_;
    // Stability matters for equal times: with A then B at 0.5, time 0.5 gives A and later times
    // blend from B, a hard step.
    std::stable_sort(colors.begin(), colors.end(), byTime);
    std::stable_sort(alphas.begin(), alphas.end(), byTime);
    struct Rgb {
        float r, g, b;
        Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
        Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
        Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
    };
    // Without keys the result falls back to opaque white.
    const Rgb rgb = Blend(colors, time, Rgb{1, 1, 1}, [](const ColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    const float a = Blend(alphas, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return Color(rgb.r, rgb.g, rgb.b, a);
}

}  // namespace engine
