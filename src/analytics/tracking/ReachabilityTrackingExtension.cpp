/*
 * Reports the current network type to the hub as a debug line and a Firebase user property.
 * TrackNetworkStatus works out both texts before handing over the actions, Name for the log and
 * NetworkStatusValue for the property, so an action that waits for consent still carries the
 * status of the moment of the call.
 */
#include "analytics/tracking/ReachabilityTrackingExtension.hpp"

#include <string>

#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

std::string_view ReachabilityTrackingExtension::NetworkStatusValue(engine::NetworkReachability reachability) {
    switch (reachability) {
    case engine::NetworkReachability::NotReachable: return "offline";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "data";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    }
    // Reached only by a number outside the three enumerators, which a cast can produce.
    return "";
}

std::string_view ReachabilityTrackingExtension::Name(engine::NetworkReachability reachability) {
    switch (reachability) {
    case engine::NetworkReachability::NotReachable: return "NotReachable";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "";
}

void ReachabilityTrackingExtension::TrackNetworkStatus(ITracking& tracking, engine::NetworkReachability reachability) {
    // A value without a name is logged as its number: 7 gives "7" in the debug line, while the
    // property becomes an empty string.
    const std::string name = [&] {
        const std::string_view known = Name(reachability);
        return known.empty() ? std::to_string(static_cast<int>(reachability)) : std::string(known);
    }();
    const std::string value(NetworkStatusValue(reachability));
    tracking.Track({
        [name](ITracking& hub) { hub.Logger().Debug("TrackNetworkStatus Status: " + name); },
        [value](ITracking& hub) { hub.SetFirebaseUserProperty("network_status", value); },
    });
}

}  // namespace corvane
