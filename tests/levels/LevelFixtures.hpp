#pragma once

#include "CheckerConfig.hpp"
#include "LevelImage.hpp"

#include <string>
#include <vector>

namespace levels::testing {

// A small configuration: player green, empty white, three enemy colours, four occupant colours.
inline CheckerConfig SmallConfig() {
    return CheckerConfig::FromJsonText(R"({
      "OccupationColors": [[0,1,0,1],[1,0,0,1],[0,0,1,1],[1,1,0,1]],
      "EnemyColors": [[1,0,0,1],[0,0,1,1],[1,1,0,1]],
      "PlayerColor": [0,0.8,0,1],
      "EmptyColor": [1,1,1,1],
      "FlipTime": 0.3,
      "StarRequiredCoverage": [0.5, 0.8, 1.0],
      "LevelTextures": ["a.png"], "BonusTextures": ["b.png"], "ChallengeTextures": ["c.png"]
    })");
}

// Builds an image from text rows written top row first, as the picture looks:
// '.' transparent hole, '_' empty, 'P' player colour, '1'-'3' enemy colours, 'k' opaque black, 'w' white.
inline LevelImage Picture(const std::vector<std::string>& rowsTopFirst) {
    const int h = static_cast<int>(rowsTopFirst.size());
    const int w = h ? static_cast<int>(rowsTopFirst[0].size()) : 0;
    LevelImage image(w, h);
    for (int r = 0; r < h; ++r) {
        for (int x = 0; x < w; ++x) {
            Rgba c{0, 0, 0, 0};
            switch (rowsTopFirst[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)]) {
            case '_': c = {255, 255, 255, 255}; break;
            case 'w': c = {255, 255, 255, 255}; break;
            case 'P': c = {0, 204, 0, 255}; break;
            case '1': c = {255, 0, 0, 255}; break;
            case '2': c = {0, 0, 255, 255}; break;
            case '3': c = {255, 255, 0, 255}; break;
            case 'k': c = {0, 0, 0, 255}; break;
            default: break;
            }
            image.Set(x, h - 1 - r, c);
        }
    }
    return image;
}

inline std::string SourceDir() {
#ifdef CORVANE_SOURCE_DIR
    return CORVANE_SOURCE_DIR;
#else
    return ".";
#endif
}

}  // namespace levels::testing
