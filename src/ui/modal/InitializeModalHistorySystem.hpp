/*
 * An initialise-only system: it keeps the contexts by reference, so they must outlive it, and has
 * no per-frame work.
 */
#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Starts the modal history empty.
class InitializeModalHistorySystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeModalHistorySystem")

public:
    explicit InitializeModalHistorySystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
