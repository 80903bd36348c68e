#pragma once

#include <vector>

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;
class IGame;

// Creates the game switcher service and one App entity per discovered game (key of the "Game" index).
class InitializeGameSwitcherSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeGameSwitcherSystem")

public:
    explicit InitializeGameSwitcherSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

    const std::vector<IGame*>& Games() const { return _games; }

private:
    Contexts& _contexts;
    std::vector<IGame*> _games;
};

}  // namespace corvane
