#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/app/AppMatcher.hpp"

namespace corvane {

// Runs a new processor of type T over each received deep link. Features insert it into DynamicLinkSystems.
template <class T>
class DynamicLinkProcessorSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("DynamicLinkProcessorSystem")

public:
    explicit DynamicLinkProcessorSystem(Contexts& contexts)
        : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::DynamicLink().Added()), _contexts(contexts) {}

protected:
    bool Filter(AppEntity& entity) override { return entity.hasDynamicLink(); }
    void Execute(std::vector<AppEntity*>& /*entities*/) override {
        T processor;
        processor.Process(_contexts);
    }

private:
    Contexts& _contexts;
};

}  // namespace corvane
