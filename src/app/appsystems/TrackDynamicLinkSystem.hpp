#pragma once

#include <functional>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class ITracking;

// The first system of DynamicLinkSystems: reports each received deep link by its "id" (the empty text when
// it has none) as "notification_open". It reads the link first, so a link that cannot be read (too long, or a
// query that does not parse) is dropped here, with one log line, before any processor meets it.
class TrackDynamicLinkSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("TrackDynamicLinkSystem")

public:
    TrackDynamicLinkSystem(Contexts& contexts, std::function<ITracking*()> tracking);

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::function<ITracking*()> _tracking;
};

}  // namespace corvane
