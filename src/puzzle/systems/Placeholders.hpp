#pragma once

#include <memory>

#include "meta/challenges/ChallengeFeature.hpp"
#include "meta/currency/CurrencyUserDataMigrationSystem.hpp"

#include "app/systems/Feature.hpp"
#include "ecs/ISystem.hpp"

namespace corvane {
class Contexts;
}

// Members of the game's feature tree whose behaviour is built separately. Each holds its place in the tree
// under its printed name, so the tree's order is fixed now and each is replaced in place later.
namespace Qor {

// Coins: the currency configuration and the framework's currency feature.
class CurrencyFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.CurrencyFeature")

public:
    // For now only the migration of the stored coins; the currency views and rewards come with the economy.
    explicit CurrencyFeature(corvane::Contexts&) { Add(std::make_shared<corvane::CurrencyUserDataMigrationSystem>()); }
};

// Level-end coins.
class LevelCurrencyFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.LevelCurrencyFeature")

public:
    explicit LevelCurrencyFeature(corvane::Contexts&) {}
};

// The flood-fill challenge's configuration and interface around the framework's challenge feature, which for
// now runs the lives over the challenge settings the game's initialisation loaded.
class ChallengeFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.ChallengeFeature")

public:
    explicit ChallengeFeature(corvane::Contexts& contexts) {
        Add(std::make_shared<corvane::ChallengeFeature>(contexts));
    }
};

}  // namespace Qor

namespace corvane {

// The flood-fill colour palette.
class ColorSelectorFeature : public Feature {
    ECS_SYSTEM_NAME("ColorSelectorFeature")

public:
    explicit ColorSelectorFeature(Contexts&) {}
};

// Stands where the framework's level feature goes (its systems are built with the level framework).
class LevelFeaturePlaceholder : public Feature {
    ECS_SYSTEM_NAME("LevelFeature")

public:
    explicit LevelFeaturePlaceholder(Contexts&) {}
};

// Stands where the re-scheduling of the passive notifications goes; nothing to do until notifications exist.
class SchedulePassiveNotificationSystemPlaceholder : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SchedulePassiveNotificationSystem")

public:
    explicit SchedulePassiveNotificationSystemPlaceholder(Contexts&) {}
    void Initialize() override {}
};

}  // namespace corvane
