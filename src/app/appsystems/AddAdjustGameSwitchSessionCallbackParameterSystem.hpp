#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class AppContext;
class Contexts;

// Keeps the attribution session parameter "game" on the active game: removed at every game switch, then set
// to the active game's name when there is one, once all services are up.
class AddAdjustGameSwitchSessionCallbackParameterSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("AddAdjustGameSwitchSessionCallbackParameterSystem")

public:
    explicit AddAdjustGameSwitchSessionCallbackParameterSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    AppContext& _app;
};

}  // namespace corvane
