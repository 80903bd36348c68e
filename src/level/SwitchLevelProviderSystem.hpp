#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

// Keeps the Game context's LevelProvider in step with the active game; a later change of game also asks
// for the new provider's initialisation.
class SwitchLevelProviderSystem : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("SwitchLevelProviderSystem")

public:
    explicit SwitchLevelProviderSystem(Contexts& contexts);
    void Initialize() override;
    // Throws std::bad_cast when the active game offers no level provider.
    void UpdateLevelProvider(bool initializeProvider);

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
