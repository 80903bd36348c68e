#pragma once

#include "CheckerConfig.hpp"
#include "LevelImage.hpp"
#include "ReferenceBoard.hpp"

#include <string>
#include <vector>

namespace levels {

// What a level image needs to be playable; each problem is one readable sentence naming the pixel or rule.
// A normal level must also be won by its own solution cells, played by the reference checker.
class LevelLint {
public:
    // Closer than this on every channel to a reference colour, without matching it, is a drawing mistake.
    static constexpr float kNearMiss = 0.2f;

    static std::vector<std::string> Check(const LevelImage& image, const CheckerConfig& config, LevelKind kind);

    // Problems of the configuration itself: too few occupant colours, reference colours too alike, star
    // coverages that are not ascending fractions, empty image lists.
    static std::vector<std::string> CheckConfig(const CheckerConfig& config);
};

}  // namespace levels
