#pragma once

#include <functional>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class ITracking;

// Reports each App entity with NotificationClicked: "TrackNotificationClicked(title, body, data)", then
// "notification_clicked" with "title", "body" and "data".
class TrackNotificationClickedSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("TrackNotificationClickedSystem")

public:
    // `tracking` gives the analytics hub of the run, or null.
    TrackNotificationClickedSystem(Contexts& contexts, std::function<ITracking*()> tracking);

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    std::function<ITracking*()> _tracking;
};

}  // namespace corvane
