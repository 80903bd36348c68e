#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Each notification received while the app runs becomes an App entity with NotificationReceived (title,
// body, data).
class NotificationReceivedSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("NotificationReceivedSystem")

public:
    explicit NotificationReceivedSystem(Contexts& contexts);
    ~NotificationReceivedSystem() override;

    void Initialize() override;
    void TearDown() override;

private:
    Contexts& _contexts;
    int _subscription = 0;
};

}  // namespace corvane
