#pragma once

#include <memory>

#include "app/systems/Feature.hpp"
#include "reachability/NetworkStatusSystem.hpp"
#include "reachability/ReachabilitySystem.hpp"
#include "reachability/TrackNetworkStatusSystem.hpp"

namespace corvane {

class Contexts;

// Network reachability: the probe service, the connectivity mirror and its report.
class ReachabilityFeature : public Feature {
    ECS_SYSTEM_NAME("ReachabilityFeature")

public:
    explicit ReachabilityFeature(Contexts& contexts) {
        Add(std::make_shared<ReachabilitySystem>(contexts));
        Add(std::make_shared<NetworkStatusSystem>(contexts));
        Add(std::make_shared<TrackNetworkStatusSystem>(contexts));
    }
};

}  // namespace corvane
