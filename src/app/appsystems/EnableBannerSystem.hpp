#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

// Shows the banner when a game becomes active and removes it when none is.
class EnableBannerSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("EnableBannerSystem")

public:
    explicit EnableBannerSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity&) override { return true; }
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
