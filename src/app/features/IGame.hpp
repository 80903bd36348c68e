#pragma once

#include <memory>
#include <string>

#include "app/systems/Feature.hpp"

namespace corvane {

// A game module, switched in and out of the app systems by the game switcher.
class IGame {
public:
    virtual ~IGame() = default;

    // The game's name: key of its App entity, value of the game tag on its entities in the other contexts
    // and prefix of its persisted keys.
    virtual std::string Name() const = 0;
    // The game's feature tree, run inside the view barrier while the game is active. Built on first request
    // and kept until Reset.
    virtual std::shared_ptr<Feature> ViewBarrierSystems() = 0;
    // Systems run inside the after-events barrier while the game is active; null when the game has none.
    virtual std::shared_ptr<Feature> AfterEventsBarrierSystems() = 0;
    // Drops what the game built, so that the next ViewBarrierSystems builds a fresh tree.
    virtual void Reset() = 0;
};

}  // namespace corvane
