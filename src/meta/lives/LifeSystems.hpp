#pragma once

#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "events/Connection.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class AppPausedService;

// Loads the lives when the game starts and whenever the cloud save is loaded again: the stored count, caught
// up with the time since the last counted pause. A full stock forgets the date. The first load prints
// "Corvane: lives L of M".
class LifeUserDataLoadedSystem : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("LifeUserDataLoadedSystem")

public:
    explicit LifeUserDataLoadedSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    void Load();
    Contexts& _contexts;
    bool _announced = false;
};

// Writes every change of Life to "Game.Life" and starts the recharge clock when a life is missing.
class LifeUserDataSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("LifeUserDataSystem")

public:
    explicit LifeUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Grants a life when the recharge clock has run out, then restarts it or, at the maximum, removes it.
class LifeEarnSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("LifeEarnSystem")

public:
    explicit LifeEarnSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Counts the recharge clock down by the frame's time, never below 0.
class LifeTimerSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("LifeTimerSystem")

public:
    explicit LifeTimerSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

// On every change of Life, schedules the local notifications of the next life (140) and of the full stock
// (145) afresh; at the maximum both are gone.
class LifeReadyNotificationSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("LifeReadyNotificationSystem")

public:
    static constexpr int LifeReadyId = 140;
    static constexpr int AllLivesReadyId = 145;

    explicit LifeReadyNotificationSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Listens to the app's pause state for one of its two edges. Neither edge counts while the game holds its own
// pause or a full-screen ad shows (an ad's pause neither stores a date nor grants lives). The subscription
// ends with the tear-down.
class LifePauseListener : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
public:
    void Initialize() override;
    void TearDown() override;

protected:
    LifePauseListener(Contexts& contexts, bool paused) : _contexts(contexts), _paused(paused) {}
    virtual void OnPauseEdge() = 0;
    Contexts& _contexts;

private:
    bool _paused;
    AppPausedService* _service = nullptr;
    events::Connection _connection;
};

// On pause: stores the UTC time and the recharge clock (0 without one), which the next load or resume reads.
class AppPauseSystem : public LifePauseListener {
    ECS_SYSTEM_NAME("AppPauseSystem")

public:
    explicit AppPauseSystem(Contexts& contexts) : LifePauseListener(contexts, true) {}

protected:
    void OnPauseEdge() override;
};

// On resume: catches the current lives up with the time since the stored pause.
class AppPauseRemovedSystem : public LifePauseListener {
    ECS_SYSTEM_NAME("AppPauseRemovedSystem")

public:
    explicit AppPauseRemovedSystem(Contexts& contexts) : LifePauseListener(contexts, false) {}

protected:
    void OnPauseEdge() override;
};

}  // namespace corvane
