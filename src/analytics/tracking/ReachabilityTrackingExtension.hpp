#pragma once

#include <string_view>

#include "engine/Application.hpp"

namespace corvane {

class ITracking;

// Reports the device's network type as the Firebase user property "network_status".
class ReachabilityTrackingExtension {
public:
    static void TrackNetworkStatus(ITracking& tracking, engine::NetworkReachability reachability);
    // "offline", "data", "wifi", or empty for any other value.
    static std::string_view NetworkStatusValue(engine::NetworkReachability reachability);
    static std::string_view Name(engine::NetworkReachability reachability);
};

}  // namespace corvane
