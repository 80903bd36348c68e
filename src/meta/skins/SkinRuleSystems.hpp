#pragma once

#include <string>
#include <vector>

#include "ecs/Group.hpp"
#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Unlocks the `Level` skins whose unlock order the completed-level count has reached, whenever a level is set.
class SkinLevelUnlockSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("SkinLevelUnlockSystem")

public:
    explicit SkinLevelUnlockSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    ecs::Group<GameEntity>& _skins;
    std::vector<GameEntity*> _buffer;
};

// Keeps each skin type's price of the next random `Money` unlock.
class SkinCostSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SkinCostSystem")

public:
    explicit SkinCostSystem(Contexts& contexts);
    void Initialize() override;
    // The price with `unlocked` `Money` skins of a type owned.
    static int32_t Price(int32_t baseCost, int32_t increase, const std::vector<int32_t>& specific, int32_t unlocked);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Update();
    Contexts& _contexts;
    std::vector<std::string> _types;
};

// Keeps an `UnseenThemes` entity for each skin type with fewer seen than unlocked skins.
class UnseenSkinsSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("UnseenSkinsSystem")

public:
    explicit UnseenSkinsSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Update();
    Contexts& _contexts;
    std::vector<std::string> _types;
    ecs::Group<GameEntity>& _unlocked;
    ecs::Group<GameEntity>& _seen;
    std::vector<GameEntity*> _unlockedBuffer;
    std::vector<GameEntity*> _seenBuffer;
};

// Unlocks each `Time` skin once its moment has come.
class SkinTimeUnlockSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("SkinTimeUnlockSystem")

public:
    explicit SkinTimeUnlockSystem(Contexts& contexts);
    void Execute() override;

private:
    ecs::Group<GameEntity>& _timed;
    std::vector<GameEntity*> _buffer;
};

// Reports, per skin type, a selection that differs from the one reported last: at start and each time a
// report is requested (the skin screen asks when it closes).
class TrackSkinSelectedSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("TrackSkinSelectedSystem")

public:
    explicit TrackSkinSelectedSystem(Contexts& contexts);
    void Initialize() override { Report(); }

protected:
    bool Filter(GameEntity& entity) override { return entity.isSkinChangedTrackRequest(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Report();
    Contexts& _contexts;
    ecs::Group<GameEntity>& _selected;
    std::vector<GameEntity*> _buffer;
};

// Reports unlocks made after the first frame.
class TrackSkinUnlockedSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("TrackSkinUnlockedSystem")

public:
    explicit TrackSkinUnlockedSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override {
        return entity.isSkinUnlocked() && !entity.isSkinInitializing() && entity.hasSkinId() && entity.hasSkinType();
    }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
