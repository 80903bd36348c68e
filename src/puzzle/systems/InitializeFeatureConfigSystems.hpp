#pragma once

#include "ecs/ISystem.hpp"
#include "puzzle/ConfigAssetLoader.hpp"

namespace corvane {

class Contexts;

// The level feature's set-up: the level settings, then the bottom bar with the skip and hint buttons under
// the game canvas.
class InitializeLevelFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeLevelFeatureSystem")

public:
    explicit InitializeLevelFeatureSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
    ConfigAssetLoader _loader;
};

// Loads the game's currency settings; the framework's currency feature and the coin views read them.
class InitializeCurrencyFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeCurrencyFeatureSystem")

public:
    explicit InitializeCurrencyFeatureSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
    ConfigAssetLoader _loader;
};

// Loads the game's level-end coin settings; the level-end draw and the reward block read them.
class InitializeLevelCurrencyFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeLevelCurrencyFeatureSystem")

public:
    explicit InitializeLevelCurrencyFeatureSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
    ConfigAssetLoader _loader;
};

// Loads the game's lighting settings; the framework's lighting feature applies them.
class InitializeLightingFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeLightingFeatureSystem")

public:
    explicit InitializeLightingFeatureSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
    ConfigAssetLoader _loader;
};

// Loads the game's physics settings; the framework's physics feature applies them.
class InitializePhysicsFeatureSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializePhysicsFeatureSystem")

public:
    explicit InitializePhysicsFeatureSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
    ConfigAssetLoader _loader;
};

// The board display (the moves row) under the game canvas.
class LoadUiDisplaySystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("LoadUiDisplaySystem")

public:
    explicit LoadUiDisplaySystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// The entity whose view carries the looping audio source of the flip sound.
class InitSoundSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitSoundSystem")

public:
    explicit InitSoundSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
