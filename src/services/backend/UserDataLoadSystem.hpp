#pragma once

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;

// When CloudSaveLoaded is set: loads every system registered with the user-data service, once per run.
class UserDataLoadSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("UserDataLoadSystem")

public:
    explicit UserDataLoadSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity&) override { return true; }
    void Execute(std::vector<AppEntity*>& entities) override;
};

}  // namespace corvane
