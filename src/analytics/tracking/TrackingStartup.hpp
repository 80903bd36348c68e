#pragma once

#include <cstdint>

namespace corvane {

class AdjustTrackingService;
class FacebookTrackingService;
class FirebaseTrackingService;
class GdprTrackingEventBlocker;
class IServiceConfig;
class Tracking;

// The start-up steps of the tracking hub, as the start-up loaders run them.
class TrackingStartup {
public:
    // The analytics consent as the consent service stores it.
    enum class AnalyticsConsent : int32_t { NotAffected = 0, OptIn = 1, OptOut = 2 };

    // Creates the hub of the run over the service configuration (may be null) and the Firebase proxy, and
    // publishes it as Tracking::Instance; then the three event-builder back ends, all behind one consent
    // blocker. From here on every Track call and every builder event is held until consent is known.
    // Running it again replaces the hub and the back ends.
    static Tracking& InitTracking(IServiceConfig* serviceConfig);

    // Makes the analytics consent known to the hub and to the builders' consent blocker alike: held events
    // then go out with consent and are dropped without it. Throws std::logic_error when no hub exists.
    static void SetGdprConsent(bool consent);

    // Makes the analytics consent known: consent unless the player opted out (not affected and opted in both
    // count as consent); then, when Firebase is initialised, starts Firebase Analytics for the run.
    // Throws std::logic_error when no hub exists.
    static void InitializeAnalytics(AnalyticsConsent analyticsConsent, bool firebaseInitialized, bool isFirstSession);

    // The hub created by InitTracking (null before and after the static reset).
    static Tracking* Hub();
    // The builder back ends and their shared blocker made by InitTracking (null before and after the reset).
    static FirebaseTrackingService* FirebaseTracking();
    static AdjustTrackingService* AdjustTracking();
    static FacebookTrackingService* FacebookTracking();
    static GdprTrackingEventBlocker* GdprBlocker();
    static void StaticReload();
};

}  // namespace corvane
