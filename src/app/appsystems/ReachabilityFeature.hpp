#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// Network reachability checks. It holds its place in the app systems; its behaviour comes with its own area's code.
class ReachabilityFeature : public Feature {
    ECS_SYSTEM_NAME("ReachabilityFeature")

public:
    explicit ReachabilityFeature(Contexts&) {}
};

}  // namespace corvane
