#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;
class MainThreadDispatcher;

// Publishes the main-thread dispatcher in the App context for the lifetime of the app systems.
class QueueOnMainThreadSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("QueueOnMainThreadSystem")

public:
    QueueOnMainThreadSystem(Contexts& contexts, MainThreadDispatcher* dispatcher);

    // Sets the unique App component MainThreadDispatcher (a second set raises the framework's error).
    void Initialize() override;
    // Removes it again when the App context holds it.
    void TearDown() override;

private:
    Contexts& contexts_;
    MainThreadDispatcher* dispatcher_;
};

}  // namespace corvane
