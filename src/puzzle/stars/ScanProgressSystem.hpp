#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Creates the star bar under the game canvas (the Stars catalog's StarBarRef). No feature of the game adds
// it, so the running game does not make its star bar here.
class ScanProgressSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("ScanProgressSystem")

public:
    explicit ScanProgressSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
