#pragma once

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;

// Reports the network status when start-up ends and at every change after it.
class TrackNetworkStatusSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("TrackNetworkStatusSystem")

public:
    explicit TrackNetworkStatusSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
