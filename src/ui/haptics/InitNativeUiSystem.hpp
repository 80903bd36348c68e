#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Makes NativeUiService::Instance when the app systems initialise.
class InitNativeUiSystem final : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitNativeUiSystem")

public:
    explicit InitNativeUiSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    [[maybe_unused]] Contexts& _contexts;
};

}  // namespace corvane
