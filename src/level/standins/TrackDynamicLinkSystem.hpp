#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Placeholder with the name and place of the deep-link report, the first system of DynamicLinkSystems, so
// that the link processors inserted after it find their anchor; the messaging area brings its behaviour.
class TrackDynamicLinkSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("TrackDynamicLinkSystem")

public:
    explicit TrackDynamicLinkSystem(Contexts& /*contexts*/) {}
    void Execute() override {}
};

}  // namespace corvane
