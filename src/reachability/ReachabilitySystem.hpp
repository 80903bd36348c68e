#pragma once

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;

// Creates the reachability service when the app systems initialise and, once every service is ready at the
// end of start-up, starts the probe when the app configuration switches it on. Decided once per run.
class ReachabilitySystem : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("ReachabilitySystem")

public:
    explicit ReachabilitySystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    bool _started = false;
};

}  // namespace corvane
