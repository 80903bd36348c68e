#pragma once

#include <string>

namespace corvane {

class ITracking;

// The events of the tracking-consent alert and its pre-popup, each with the single parameter "trigger".
class ConsentAlertTrackingExtension {
public:
    static void TrackPreConsentAlertShow(ITracking& tracking, const std::string& trigger);
    static void TrackPreConsentAlertOk(ITracking& tracking, const std::string& trigger);
    static void TrackPreConsentAlertCancel(ITracking& tracking, const std::string& trigger);
    static void TrackPreConsentAlertLater(ITracking& tracking, const std::string& trigger);
    static void TrackConsentAlertShow(ITracking& tracking, const std::string& trigger);
    static void TrackConsentAlertOk(ITracking& tracking, const std::string& trigger);
    static void TrackConsentAlertCancel(ITracking& tracking, const std::string& trigger);
};

}  // namespace corvane
