/*
 * Reports the network status to tracking when start-up completes and again when the status is
 * replaced. Either event wakes the system but the filter wants both present, so a status stored
 * early is reported once the services are ready.
 */
#include "reachability/TrackNetworkStatusSystem.hpp"

#include "analytics/tracking/ReachabilityTrackingExtension.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppMatcher.hpp"

namespace corvane {

TrackNetworkStatusSystem::TrackNetworkStatusSystem(Contexts& contexts)
    : ecs::ReactiveSystem<AppEntity>(
          *contexts.app,
          ecs::Matcher::AnyOf({AppMatcher::AllServicesInitialized(), AppMatcher::NetworkStatus()}).Added()),
      _contexts(contexts) {}

bool TrackNetworkStatusSystem::Filter(AppEntity&) {
    return _contexts.app->areAllServicesInitialized() && _contexts.app->hasNetworkStatus();
}

void TrackNetworkStatusSystem::Execute(std::vector<AppEntity*>&) {
    if (!Tracking::Instance) return;
    // Reads the current value from the context, so several triggers collected together give one
    // report.
    ReachabilityTrackingExtension::TrackNetworkStatus(*Tracking::Instance, _contexts.app->networkStatus().Value);
}

}  // namespace corvane
