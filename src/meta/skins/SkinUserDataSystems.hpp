#pragma once

#include <string>
#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Creates one skin entity per catalogue skin (no `Progress` skins while they are switched off), with its
// resolved unlock order; default skins start unlocked and seen.
class SkinInitializeSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SkinInitializeSystem")

public:
    explicit SkinInitializeSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Moves the skin state of older saves to the current keys and from the preferences into the user data, and
// registers the first-start unlock moment of each `Time` skin.
class SkinsUserDataMigrationSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SkinsUserDataMigrationSystem")

public:
    explicit SkinsUserDataMigrationSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Loads the skin state from the user data at start and whenever the cloud save has been loaded. Loading only
// sets flags; selections that name no skin (or a disabled one) fall back to the type's first unlocked skin.
class SkinsUserDataLoadedSystem : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SkinsUserDataLoadedSystem")

public:
    explicit SkinsUserDataLoadedSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(AppEntity& entity) override { return entity.isCloudSaveLoaded(); }
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    void Load();
    Contexts& _contexts;
    std::vector<std::string> _types;
};

// Writes one flag of the collected skins into its stored id list (added when set, removed when not).
class SkinFlagListUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    using Has = bool (GameEntity::*)() const;
    using KeyOf = std::string (*)();
    SkinFlagListUserDataSystem(Contexts& contexts, const ecs::Matcher& flag, Has has, KeyOf key);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasSkinId(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Has _has;
    KeyOf _key;
};

class SkinSeenUserDataSystem : public SkinFlagListUserDataSystem {
    ECS_SYSTEM_NAME("SkinSeenUserDataSystem")

public:
    explicit SkinSeenUserDataSystem(Contexts& contexts);
};

// Also supplies the lifetime-value request's count of unlocked skins.
class SkinUnlockedUserDataSystem : public SkinFlagListUserDataSystem, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SkinUnlockedUserDataSystem")

public:
    explicit SkinUnlockedUserDataSystem(Contexts& contexts);
    void Initialize() override;

private:
    Contexts& _contexts;
};

class SkinUnlockableUserDataSystem : public SkinFlagListUserDataSystem {
    ECS_SYSTEM_NAME("SkinUnlockableUserDataSystem")

public:
    explicit SkinUnlockableUserDataSystem(Contexts& contexts);
};

class SelectedSkinUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("SelectedSkinUserDataSystem")

public:
    explicit SelectedSkinUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasSkinSelected(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class PreviousSelectedSkinUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("PreviousSelectedSkinUserDataSystem")

public:
    explicit PreviousSelectedSkinUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasSkinPreviousSelected(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

// Writes each `Time` skin's unlock moment as the decimal text of its ticks.
class SkinTimeUnlockUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("SkinTimeUnlockUserDataSystem")

public:
    explicit SkinTimeUnlockUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasSkinId() && entity.hasSkinUnlockTime(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class SkinProgressPreviousSkinUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("SkinProgressPreviousSkinUserDataSystem")

public:
    explicit SkinProgressPreviousSkinUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasSkinProgressPreviousSkin(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class SkinProgressCurrentSkinUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("SkinProgressCurrentSkinUserDataSystem")

public:
    explicit SkinProgressCurrentSkinUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasSkinProgressCurrentSkin(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class SkinProgressUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("SkinProgressUserDataSystem")

public:
    explicit SkinProgressUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasSkinProgress(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

}  // namespace corvane
