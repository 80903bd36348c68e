#pragma once

#include <memory>
#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

// Once the game is ready, listens to the dynamic-links library: each received link (on any thread) becomes
// the App context's DynamicLink through the main-thread dispatcher. It subscribes once for the life of the
// app systems, however often the game becomes ready again (a game switch), so no link is queued twice.
class InitFirebaseDynamicLinksSystem : public ecs::ReactiveSystem<AppEntity>, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("InitFirebaseDynamicLinksSystem")

public:
    explicit InitFirebaseDynamicLinksSystem(Contexts& contexts);
    ~InitFirebaseDynamicLinksSystem() override;

    void TearDown() override;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    void Unsubscribe();

    Contexts& _contexts;
    int _subscription = 0;
    bool _subscribed = false;
};

}  // namespace corvane
