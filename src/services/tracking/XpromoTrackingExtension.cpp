/*
 * Reports a tap on a cross-promotion entry and builds the tracker address requested for it. The
 * click-tracker address and the advertising id provider live in one shared state that the two
 * setters fill. They have to be set before a tap is tracked, because the address is built during
 * that call and later changes do not reach it.
 */
#include "services/tracking/XpromoTrackingExtension.hpp"

#include <utility>

#include "engine/Application.hpp"
#include "engine/StaticReset.hpp"
#include "engine/SystemInfo.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "services/consent/GdprService.hpp"
#include "services/deeplinks/HttpUtility.hpp"
#include "services/logging/ILogger.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

struct State {
    std::function<std::string()> advertisingId;
    std::string clickTrackerUrl;
};

// The reset hook is registered on first use. It empties the state but leaves `registered` true, so
// the hook is not registered a second time afterwards.
State& Shared() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticReset::Register("XpromoTrackingExtension", [] { state = State{}; });
    }
    return state;
}

}  // namespace

void XpromoTrackingExtension::SetAdvertisingIdProvider(std::function<std::string()> provider) {
    Shared().advertisingId = std::move(provider);
}

void XpromoTrackingExtension::SetClickTrackerUrl(std::string url) { Shared().clickTrackerUrl = std::move(url); }

void XpromoTrackingExtension::TrackXpromo(ITracking& tracking, const XpromoEntry& entry,
                                          std::function<void()> onComplete) {
    // The reports capture this copy and not the entry, which may be gone when they run.
    const std::string name = entry.Name;
    tracking.Track({
        [name](ITracking& t) { t.Logger().Debug("TrackXpromo " + name); },
        [name](ITracking&) {
            sdk::FacebookAppEvents::LogAppEvent(
                "fb_mobile_add_to_wishlist", std::nullopt,
                sdk::FacebookAppEvents::Parameters{{"fb_content_id", std::string("xpromo")},
                                                   {"fb_content_type", name}});
        },
        [name](ITracking& t) { t.LogFirebaseEvent(1, "add_to_wishlist", "content_type", name); },
    });
    tracking.TrackAndRun(BuildAttributedXpromoUrl(entry.AndroidTracker), std::move(onComplete));
}

std::string XpromoTrackingExtension::BuildAttributedXpromoUrl(const std::string& tracker) {
    const auto encode = [](const std::string& value) { return HttpUtility::UrlEncode(value); };
    // -1 is the fallback when no level is stored, and it is sent as it stands.
    const int32_t maxLevel = LtvService::Instance().RetrieveValue<int32_t>(LtvParam::MaxLevel, -1);
    // Application id and version are joined with an underscore before encoding, so they travel as
    // one parameter value.
    std::string url = Shared().clickTrackerUrl + encode(tracker) + "?campaign=xpromo&adgroup=" +
                      encode(engine::Application::identifier() + "_" + engine::Application::version()) +
                      "&creative=" + encode(std::to_string(maxLevel));
    // The provider is asked anew for each address. Calling an unset std::function would throw, so
    // a missing provider counts as an unknown id.
    const std::string adid = Shared().advertisingId ? Shared().advertisingId() : std::string();
    // Only OptOut holds the id back; any other status lets it through.
    const bool advertisingAllowed = GdprService::Instance().GdprAdvertising() != GdprStatus::OptOut;
    if (!adid.empty() && advertisingAllowed) {
        url += "&gps_adid=" + encode(adid);
    } else {
        url += "&device_type=" + encode(engine::SystemInfo::deviceModel()) +
               "&os_name=" + encode(engine::SystemInfo::operatingSystem());
    }
    return url;
}

}  // namespace corvane
