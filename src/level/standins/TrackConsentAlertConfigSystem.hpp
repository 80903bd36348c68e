#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Placeholder with the name and place of the consent alert's own system, so that systems inserted next to
// it find their anchor; the consent area brings its behaviour.
class TrackConsentAlertConfigSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("TrackConsentAlertConfigSystem")

public:
    explicit TrackConsentAlertConfigSystem(Contexts& /*contexts*/) {}
    void Execute() override {}
};

}  // namespace corvane
