#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// The consent alert's hook on level progress: it follows CompletedLevels inside the consent-alert feature
// and has no effect of its own.
class ShowConsentAlertAfterLevelSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ShowConsentAlertAfterLevelSystem")

public:
    explicit ShowConsentAlertAfterLevelSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasCompletedLevels(); }
    void Execute(std::vector<GameEntity*>& /*entities*/) override {}

private:
    Contexts& _contexts;
};

}  // namespace corvane
