#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"

namespace corvane::test {

// A sprite drawn from text rows, the TOP row first (as one reads it), one palette colour per character.
inline std::shared_ptr<engine::Sprite> TextImage(const std::vector<std::string>& rowsTopFirst,
                                                 const std::map<char, engine::Color32>& palette,
                                                 std::string name = "test") {
    const int height = static_cast<int>(rowsTopFirst.size());
    const int width = height > 0 ? static_cast<int>(rowsTopFirst[0].size()) : 0;
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, height - 1 - row,
                                palette.at(rowsTopFirst[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)]));
    auto sprite = engine::Sprite::Create(texture);
    sprite->SetName(name);
    return sprite;
}

// The level images' colours: '.' black (a hole on a board, no move in the top row), 'P' player, 'E' empty,
// '1'..'4' enemy colours 0..3 (red, blue, yellow, a darker red), 'N' a red that matches enemies 0 and 3,
// 'A' empty colour with alpha 0, 'n' just inside the tolerance of empty, 'o' just outside it, 'x' grey,
// 'g' a nearly transparent player colour.
inline const std::map<char, engine::Color32>& LevelPalette() {
    static const std::map<char, engine::Color32> colors = {
        {'.', engine::Color32(0, 0, 0, 255)},       {'P', engine::Color32(0, 255, 0, 255)},
        {'E', engine::Color32(255, 255, 255, 255)}, {'1', engine::Color32(255, 0, 0, 255)},
        {'2', engine::Color32(0, 0, 255, 255)},     {'3', engine::Color32(255, 255, 0, 255)},
        {'4', engine::Color32(217, 0, 0, 255)},     {'N', engine::Color32(237, 0, 0, 255)},
        {'A', engine::Color32(255, 255, 255, 0)},   {'n', engine::Color32(230, 255, 255, 255)},
        {'o', engine::Color32(229, 255, 255, 255)}, {'x', engine::Color32(128, 128, 128, 255)},
        {'g', engine::Color32(0, 255, 0, 10)},
    };
    return colors;
}

}  // namespace corvane::test
