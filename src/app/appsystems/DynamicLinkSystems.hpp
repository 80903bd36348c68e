#pragma once

#include <functional>

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;
class ITracking;

// Deep-link handling: TrackDynamicLinkSystem first, then the link processors game features insert after it.
class DynamicLinkSystems : public Feature {
    ECS_SYSTEM_NAME("DynamicLinkSystems")

public:
    // `tracking` gives the analytics hub of the run (made by a later start-up step), or null.
    DynamicLinkSystems(Contexts& contexts, std::function<ITracking*()> tracking);
};

}  // namespace corvane
