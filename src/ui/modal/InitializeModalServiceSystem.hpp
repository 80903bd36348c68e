#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Makes the modal service of this run (ModalService::Instance).
class InitializeModalServiceSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeModalServiceSystem")

public:
    explicit InitializeModalServiceSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
