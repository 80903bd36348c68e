#pragma once

#include <functional>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class ITracking;

// Reports each App entity with NotificationReceived: "TrackNotificationReceived(title, body, data)", then
// "notification_received" with "title", "body" and "data".
class TrackNotificationReceivedSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("TrackNotificationReceivedSystem")

public:
    // `tracking` gives the analytics hub of the run, or null.
    TrackNotificationReceivedSystem(Contexts& contexts, std::function<ITracking*()> tracking);

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    std::function<ITracking*()> _tracking;
};

}  // namespace corvane
