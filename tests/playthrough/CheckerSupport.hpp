#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CheckerConfig.hpp"
#include "LevelImage.hpp"
#include "ReferenceBoard.hpp"

namespace corvane::playthrough {

inline levels::CheckerConfig ShippedConfig() {
    return levels::CheckerConfig::Load(std::string(CORVANE_SOURCE_DIR) + "/data/levels/qor_config.json");
}

// The checker's board in the game's text form, over the same columns and rows as `gameText`.
inline std::string CheckerText(const levels::ReferenceBoard& board, const std::string& gameText) {
    const std::size_t width = gameText.find('\n');
    const int rows = static_cast<int>(std::count(gameText.begin(), gameText.end(), '\n'));
    std::string text;
    for (int y = rows - 1; y >= 0; --y) {
        for (int x = 0; x < static_cast<int>(width); ++x) {
            const int v = board.At(x, y);
            text += v == levels::ReferenceBoard::kHole    ? '.'
                    : v == levels::ReferenceBoard::kEmpty ? '_'
                                                          : static_cast<char>('0' + v);
        }
        text += '\n';
    }
    return text;
}

// Board cells in a board text.
inline int Cells(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != '.' && c != '\n'; }));
}

// An image in the shipped colours from text rows, top row first: '.' transparent, 'P' player, '_' empty,
// '1' and '2' the first two enemy colours, 'x' a grey the configuration does not know.
inline levels::LevelImage ShippedColourPicture(const std::vector<std::string>& rowsTopFirst) {
    const std::map<char, levels::Rgba> colours = {{'.', {0, 0, 0, 0}},         {'P', {51, 204, 77, 255}},
                                                  {'_', {255, 255, 255, 255}}, {'1', {230, 51, 51, 255}},
                                                  {'2', {51, 102, 230, 255}},  {'x', {128, 128, 128, 255}}};
    const int height = static_cast<int>(rowsTopFirst.size());
    const int width = static_cast<int>(rowsTopFirst[0].size());
    levels::LevelImage image(width, height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            image.Set(x, height - 1 - row,
                      colours.at(rowsTopFirst[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)]));
    return image;
}

}  // namespace corvane::playthrough
