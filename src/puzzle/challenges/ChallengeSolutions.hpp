#pragma once

#include <string>
#include <vector>

#include "puzzle/challenges/ChallengeTapList.hpp"

namespace corvane {

// The shipped challenges' solutions (levels/challenge_solutions.json: image path -> "x,y,c ..."), in the order
// of the puzzle configuration's challenge list.
class ChallengeSolutions {
public:
    // The image paths of the configuration's challenge list (relative to its folder), in order.
    static std::vector<std::string> ChallengePaths(const std::string& qorConfigPath);
    // The solution of every challenge of the list (empty for one without a solution). std::runtime_error when a
    // file cannot be read or a solution is no list of moves.
    static std::vector<std::vector<ChallengeTap>> Load(const std::string& qorConfigPath);
    // The challenge number of the image at `path` when it is one of the list's images, else -1.
    static int IndexOf(const std::string& qorConfigPath, const std::string& path);
};

}  // namespace corvane
