#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The puzzle game's feature tree, run inside the view barrier while the game is active. Children in order:
// initialisation, camera, coins, level-end coins, levels, lighting, physics, skins, the game itself
// (display, sound, spreading, win check, notifications), tutorial, stars, idle, challenge, colour selector.
class GameFeatures : public Feature {
    ECS_SYSTEM_NAME("GameFeatures")

public:
    explicit GameFeatures(Contexts& contexts);
};

class InitializationFeature : public Feature {
    ECS_SYSTEM_NAME("InitializationFeature")

public:
    explicit InitializationFeature(Contexts& contexts);
};

class CameraFeature : public Feature {
    ECS_SYSTEM_NAME("CameraFeature")

public:
    explicit CameraFeature(Contexts& contexts);
};

class GameFeature : public Feature {
    ECS_SYSTEM_NAME("GameFeature")

public:
    explicit GameFeature(Contexts& contexts);
};

}  // namespace corvane

namespace Qor {

// Coins: the currency settings, then the framework's currency feature.
class CurrencyFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.CurrencyFeature")

public:
    explicit CurrencyFeature(corvane::Contexts& contexts);
};

// Level-end coins: their settings, then the framework's feature that puts their system into the levels.
class LevelCurrencyFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.LevelCurrencyFeature")

public:
    explicit LevelCurrencyFeature(corvane::Contexts& contexts);
};

class LevelFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.LevelFeature")

public:
    explicit LevelFeature(corvane::Contexts& contexts);
};

class LightingFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.LightingFeature")

public:
    explicit LightingFeature(corvane::Contexts& contexts);
};

class PhysicsFeature : public corvane::Feature {
    ECS_SYSTEM_NAME("Qor.PhysicsFeature")

public:
    explicit PhysicsFeature(corvane::Contexts& contexts);
};

}  // namespace Qor
