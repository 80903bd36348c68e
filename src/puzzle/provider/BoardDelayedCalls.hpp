#pragma once

#include <cstdint>
#include <vector>

#include "tween/Tween.hpp"

namespace corvane {

// The delayed calls and tweens that belong to the board on screen (the end-of-round zoom-out and result).
// Every board build and every level clean-up starts a new board: the kept calls are cancelled, so none of
// them can end or re-zoom a later board, and a call that still runs can compare the board it was made for
// with Board().
class BoardDelayedCalls {
public:
    static BoardDelayedCalls& Instance();

    // The number of the board on screen; it changes at every NewBoard.
    uint64_t Board() const { return _board; }
    // Kills every kept call and tween and starts a new board number.
    void NewBoard();
    // Keeps `tween` for the board on screen, so that the next NewBoard kills it.
    void Keep(tween::Tween tween);
    // Kept handles whose tween is still alive.
    int PendingCount() const;

    static void StaticReload();

private:
    uint64_t _board = 1;
    std::vector<tween::Tween> _kept;
};

}  // namespace corvane
