#pragma once

#include "LevelImage.hpp"

#include <string>
#include <vector>

namespace levels {

// A reference colour of the puzzle configuration, channels from 0 to 1.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// True when every one of red, green and blue differs by less than 0.1 (strictly); alpha is not compared.
bool Matches(Rgba pixel, const Colour& reference);
// The largest difference over red, green and blue between a pixel and a reference colour.
float ChannelDistance(Rgba pixel, const Colour& reference);
// The largest difference over red, green and blue between two reference colours.
float ChannelDistance(const Colour& a, const Colour& b);
// The image byte value nearest to each channel, fully opaque.
Rgba ToPixel(const Colour& c);

// What the checker and the level tools need of the puzzle configuration file (data/levels/qor_config.json):
// the colours, the flip time, the star coverages and the three image lists.
struct CheckerConfig {
    std::vector<Colour> OccupationColors;
    std::vector<Colour> EnemyColors;
    Colour PlayerColor;
    Colour EmptyColor;
    float FlipTime = 0;
    std::vector<float> StarRequiredCoverage;
    // Image paths relative to the folder of the configuration file.
    std::vector<std::string> LevelTextures;
    std::vector<std::string> BonusTextures;
    std::vector<std::string> ChallengeTextures;
    // The folder of the configuration file (empty for a configuration made in memory).
    std::string baseDir;

    // std::runtime_error naming the file and the member when the file is missing or malformed.
    static CheckerConfig Load(const std::string& path);
    static CheckerConfig FromJsonText(const std::string& text, const std::string& baseDir = {});

    std::string ResolvePath(const std::string& relative) const;
};

}  // namespace levels
