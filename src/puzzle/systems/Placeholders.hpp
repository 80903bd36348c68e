#pragma once

#include <memory>

#include "puzzle/challenges/ColorSelectorFeature.hpp"
#include "puzzle/challenges/qor/ChallengeFeature.hpp"

#include "app/systems/Feature.hpp"
#include "ecs/ISystem.hpp"

namespace corvane {
class Contexts;
}

// Members of the game's feature tree whose behaviour is built separately. Each holds its place in the tree
// under its printed name, so the tree's order is fixed now and each is replaced in place later.
namespace corvane {

// Stands where the framework's level feature goes (its systems are built with the level framework).
class LevelFeaturePlaceholder : public Feature {
    ECS_SYSTEM_NAME("LevelFeature")

public:
    explicit LevelFeaturePlaceholder(Contexts&) {}
};

}  // namespace corvane
