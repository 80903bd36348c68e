#pragma once

#include <optional>

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

class AppPausedService;

// On each resume of a ready game, turns the notification that opened the app into an App entity with
// NotificationClicked (title, body, data) and removes it from the shown ones; the same notification twice
// in a row is ignored.
class NotificationClickedSystem : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("NotificationClickedSystem")

public:
    // `paused`: the paused-state service whose changes it follows (null: CorvaneService's).
    explicit NotificationClickedSystem(Contexts& contexts, AppPausedService* paused = nullptr);
    ~NotificationClickedSystem() override;

    void Initialize() override;
    void TearDown() override;

private:
    void OnPauseChanged(bool paused);

    Contexts& _contexts;
    AppPausedService* _paused = nullptr;
    bool _subscribed = false;
    std::optional<int> _lastHandledId;
};

}  // namespace corvane
