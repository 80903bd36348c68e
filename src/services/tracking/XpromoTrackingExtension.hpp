#pragma once

#include <functional>
#include <string>

#include "services/config/XpromoEntry.hpp"

namespace corvane {

class ITracking;

// The cross-promotion tile's tap report.
class XpromoTrackingExtension {
public:
    // The ad service's device advertising id (empty when unknown); until the ad service provides one, none.
    static void SetAdvertisingIdProvider(std::function<std::string()> provider);
    // The click-tracker address the tracker token follows.
    static void SetClickTrackerUrl(std::string url);

    // Tracks a debug line "TrackXpromo <name>", the social event "fb_mobile_add_to_wishlist" and Firebase's
    // "add_to_wishlist"; then requests the entry's tracker address (with consent only) and calls onComplete
    // once the request has ended, or at once without consent.
    static void TrackXpromo(ITracking& tracking, const XpromoEntry& entry, std::function<void()> onComplete);
    // <click tracker><token>?campaign=xpromo&adgroup=<app id>_<version>&creative=<max level or -1>, then
    // "&gps_adid=<id>" when an advertising id is known and advertising consent is not refused, else
    // "&device_type=<device type>&os_name=<operating system>"; every value percent-encoded.
    static std::string BuildAttributedXpromoUrl(const std::string& tracker);
};

}  // namespace corvane
