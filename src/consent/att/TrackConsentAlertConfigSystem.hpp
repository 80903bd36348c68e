#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

// Follows the moment all services are initialised; the alert's configuration sends no event of its own.
class TrackConsentAlertConfigSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("TrackConsentAlertConfigSystem")

public:
    explicit TrackConsentAlertConfigSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity& entity) override { return entity.areAllServicesInitialized(); }
    void Execute(std::vector<AppEntity*>& /*entities*/) override {}
};

}  // namespace corvane
