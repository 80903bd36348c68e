#pragma once

#include "level/LevelUserDataSystem.hpp"

namespace corvane {

// Reads the bought hint again after a cloud reload (a save without one leaves the current hint).
class LevelHintUserDataLoadedSystem : public LevelUserDataLoadedSystem {
    ECS_SYSTEM_NAME("LevelHintUserDataLoadedSystem")

public:
    using LevelUserDataLoadedSystem::LevelUserDataLoadedSystem;
};

}  // namespace corvane
