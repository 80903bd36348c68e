#pragma once

#include <string_view>

namespace corvane {

class ITracking;

// Reports remote values and A/B-test membership.
class RemoteConfigTrackingExtension {
public:
    static void TrackAbTestStart(ITracking& tracking, std::string_view id, std::string_view group);
    static void TrackAbTestEnd(ITracking& tracking, std::string_view id, std::string_view group);
    // The values of access keys (such as "App_GdprDeleteDataKey") are masked in the line and the event.
    static void TrackRemoteConfigChanged(ITracking& tracking, std::string_view name, std::string_view value,
                                         std::string_view previousValue, bool changed);
    // Whether the key holds an access key whose value never reaches a report.
    static bool IsSecretKey(std::string_view name);
};

}  // namespace corvane
