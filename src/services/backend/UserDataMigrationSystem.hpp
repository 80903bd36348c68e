#pragma once

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;

// After a game switch (the switcher removes RequestGameSwitch when it carries a switch out): runs the user
// data's migrations again, without waiting; errors go to the unhandled-error log.
class UserDataMigrationSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("UserDataMigrationSystem")

public:
    explicit UserDataMigrationSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity&) override { return true; }
    void Execute(std::vector<AppEntity*>& entities) override;
};

}  // namespace corvane
