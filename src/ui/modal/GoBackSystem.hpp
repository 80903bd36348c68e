#pragma once

#include <memory>
#include <vector>

#include "ecs/ISystem.hpp"
#include "engine/input/KeyInput.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"

namespace corvane {

// The back key: the App context's list of back actions, created empty at initialise; when the escape (back)
// key went down in this frame, the most recent action runs. One action per press.
class GoBackSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("GoBackSystem")

public:
    explicit GoBackSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override { _contexts.app->SetGoBackActions(std::make_shared<std::vector<GoBackAction>>()); }

    void Execute() override {
        if (engine::KeyInput::GetKeyDown(engine::KeyInput::Key::Escape))
            GoBackActionsExtension::RunLast(*_contexts.app);
    }

private:
    Contexts& _contexts;
};

}  // namespace corvane
