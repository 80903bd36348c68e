#pragma once

#include <string>

namespace corvane {

class ITracking;

// The two analytics events of the consent flow, through the hub (so they wait for and obey the consent).
class GdprTrackingExtension {
public:
    // "gdpr_optout" with "advertising", "analytics" ("True"/"False") and the popup's "location".
    static void TrackGdprOptOut(ITracking& tracking, bool advertising, bool analytics, const std::string& location);
    // "quenta_pp_accept".
    static void TrackGdprAndTosConsent(ITracking& tracking);
};

}  // namespace corvane
