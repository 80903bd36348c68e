#pragma once

#include <cstdint>

#include "app/gameswitcher/IGameSwitcherParameter.hpp"

namespace corvane {

// A game switch may carry it so that the game opens on `Level` (1-based).
class GameSwitcherStartLevelParameter : public IGameSwitcherParameter {
public:
    GameSwitcherStartLevelParameter() = default;
    explicit GameSwitcherStartLevelParameter(int32_t level) : Level(level) {}
    int32_t Level = 0;
};

}  // namespace corvane
