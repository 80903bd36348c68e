#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;

// Serves the haptic requests of a frame with at most one vibration, while the player has vibration on: the
// strongest notification if there is one, else the strongest impact, else a selection tick. Requests made with
// vibration off are dropped; the App cleanup destroys every request at the end of its frame either way.
// Initialising it makes TapticFeedbackService::Instance, which initialises the plug-in.
class TapticFeedbackSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("TapticFeedbackSystem")

public:
    explicit TapticFeedbackSystem(Contexts& contexts);

    void Initialize() override;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    // Each pass returns whether it asked the service for its kind of feedback.
    static bool Notification(const std::vector<AppEntity*>& entities);
    static bool Impact(const std::vector<AppEntity*>& entities);
    static void Selection(const std::vector<AppEntity*>& entities);

    Contexts& _contexts;
};

}  // namespace corvane
