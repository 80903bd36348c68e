#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// Deep-link handling; game features insert their link processors into it. It holds its place in the app systems;
// its behaviour comes with its own area's code.
class DynamicLinkSystems : public Feature {
    ECS_SYSTEM_NAME("DynamicLinkSystems")

public:
    explicit DynamicLinkSystems(Contexts&) {}
};

}  // namespace corvane
