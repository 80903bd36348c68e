#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

// A colour gradient over [0, 1]: colour keys and alpha keys, each at a time, at most MaxKeys of each kind
// (keys beyond that are dropped). Evaluate blends linearly between the neighbouring keys and holds the first
// and last key's value outside them.
class Gradient {
public:
    static constexpr std::size_t MaxKeys = 8;

    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }
    // Keys in the given order (the first MaxKeys of each kind).
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<AlphaKey> alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
