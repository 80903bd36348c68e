#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The game switcher's systems: InitializeGameSwitcherSystem, then SwitchGameSystem.
class GameSwitcherFeature : public Feature {
    ECS_SYSTEM_NAME("GameSwitcherFeature")

public:
    explicit GameSwitcherFeature(Contexts& contexts);
};

}  // namespace corvane
