#pragma once

namespace corvane {

class ILevelProvider;

// A game that hands the level framework a level provider (no base interface: a game implements it beside
// IGame).
class ILevelBasedGame {
public:
    virtual ~ILevelBasedGame() = default;
    // The game's level provider, built on first request and kept for the life of the module.
    virtual ILevelProvider* LevelProvider() = 0;
};

}  // namespace corvane
