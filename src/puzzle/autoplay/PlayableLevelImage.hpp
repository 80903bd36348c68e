#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "puzzle/LevelImage.hpp"

namespace engine {
class Sprite;
}

namespace corvane {

class IQorConfig;

// Decides whether an image that is not one of the shipped levels can be played as a normal level with the
// shipped configuration, before any of it reaches the game. An image is refused, with one sentence naming
// the pixel or the rule, when:
// - it cannot be read (not a PNG, damaged, or larger than MaxSide on a side, which is refused before it is
//   decoded), or has no board row under its move row;
// - a pixel has a colour the configuration does not know (known are the enemy, player and empty colours by
//   the board's own colour match, and black, which stands for a hole and, in the move row, for no move).
//   Like the board, the check reads red, green and blue only: alpha does not change what a pixel is;
// - it has no board cell, none in its first column or first row, or a move budget of 0 (the game's own
//   image rules);
// - it has no more empty cells than moves, so that the last block would fill the board.
// Empty cells that no colour can reach are no reason to refuse: the round ends when the spreading stops and
// is judged as the board then stands.
class PlayableLevelImage {
public:
    static constexpr int MaxSide = LevelImage::MaxSide;

    // The image as a sprite over the whole picture; std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<engine::Sprite> Load(const std::string& path);

    // The problem of the image as a board, or an empty text when it is playable. The verdict does not depend
    // on where the player will tap; the argument stays for the callers that pass their taps.
    static std::string Problem(const engine::Sprite& image, const IQorConfig& config,
                               const std::vector<engine::Vector2Int>* taps = nullptr);

    // The first tap that is not on a board cell of the image, as a sentence, or an empty text.
    static std::string TapProblem(const engine::Sprite& image, const IQorConfig& config,
                                  const std::vector<engine::Vector2Int>& taps);
};

}  // namespace corvane
