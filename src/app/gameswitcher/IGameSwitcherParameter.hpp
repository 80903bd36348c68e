#pragma once

namespace corvane {

// Marker base of the data passed to the game being started (for example the level to open).
class IGameSwitcherParameter {
public:
    virtual ~IGameSwitcherParameter() = default;
};

}  // namespace corvane
