#pragma once

#include <cstdint>

#include "engine/Math.hpp"

namespace corvane {

class GameContext;
class GameEntity;

// Idle experience requests: a one-frame entity with IdleGainExperience, optionally with the screen or world
// position the experience particles fly from.
class GameContextExperienceExtensions {
public:
    static GameEntity* CollectExperience(GameContext& context, int32_t amount);
    static GameEntity* CollectExperienceAt(GameContext& context, engine::Vector2 screenPosition, int32_t amount);
    static GameEntity* CollectExperienceAt(GameContext& context, engine::Vector3 worldPosition, int32_t amount);
};

}  // namespace corvane
