#pragma once

#include "level/LevelUserDataSystem.hpp"

namespace corvane {

// Reads the bought hint again after a cloud reload (a save without one leaves the current hint).
class LevelHintUserDataLoadedSystem : public LevelUserDataLoadedSystem<&LevelService::LoadLevelHint> {
    ECS_SYSTEM_NAME("LevelHintUserDataLoadedSystem")

public:
    using LevelUserDataLoadedSystem<&LevelService::LoadLevelHint>::LevelUserDataLoadedSystem;
};

}  // namespace corvane
