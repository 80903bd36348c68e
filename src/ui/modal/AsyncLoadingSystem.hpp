#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;

// Opens the loading overlay when the App context's AsyncLoading flag is set: one pooled overlay view in the
// app canvas's unsafe foreground, over everything else. The overlay closes itself when the flag goes.
class AsyncLoadingSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("AsyncLoadingSystem")

public:
    explicit AsyncLoadingSystem(Contexts& contexts);
    using ecs::ReactiveSystem<AppEntity>::Execute;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
