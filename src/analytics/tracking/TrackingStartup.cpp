/*
 * Builds the analytics objects of a run, passes the consent to them and tears them down again. Two
 * function-local statics own everything, one the hub and the other the blocker with the three back
 * ends; the accessors hand out raw pointers into them, which go stale at the next InitTracking or
 * StaticReload. InitTracking has to come first, since both consent steps throw while
 * Tracking::Instance is null.
 */
#include "analytics/tracking/TrackingStartup.hpp"

#include <memory>
#include <stdexcept>

#include "analytics/builders/AdjustEventBuilder.hpp"
#include "analytics/builders/AdjustTrackingService.hpp"
#include "analytics/builders/FaceBookEventBuilder.hpp"
#include "analytics/builders/FacebookTrackingService.hpp"
#include "analytics/builders/FirebaseEventBuilder.hpp"
#include "analytics/builders/FirebaseTrackingService.hpp"
#include "analytics/builders/GdprTrackingEventBlocker.hpp"
#include "analytics/tracking/FirebaseAnalyticsProxy.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/CorvaneService.hpp"
#include "engine/StaticReset.hpp"

namespace corvane {

namespace {

std::unique_ptr<Tracking>& Owned() {
    static std::unique_ptr<Tracking> hub;
    return hub;
}

// The back ends are given the blocker as a raw pointer, so it is owned here beside them and all
// four are replaced together.
struct BuilderBackEnds {
    std::unique_ptr<GdprTrackingEventBlocker> blocker;
    std::unique_ptr<FirebaseTrackingService> firebase;
    std::unique_ptr<AdjustTrackingService> adjust;
    std::unique_ptr<FacebookTrackingService> facebook;
};

BuilderBackEnds& BackEnds() {
    static BuilderBackEnds backEnds;
    return backEnds;
}

}  // namespace

Tracking& TrackingStartup::InitTracking(IServiceConfig* serviceConfig) {
    engine::StaticReset::Register("TrackingStartup", [] { TrackingStartup::StaticReload(); });
    auto hub = std::make_unique<Tracking>(serviceConfig, std::make_shared<FirebaseAnalyticsProxy>());
    // The new hub is complete before this move destroys the earlier one, so a constructor that
    // throws leaves the earlier hub in place.
    Owned() = std::move(hub);
    Tracking::Instance = Owned().get();
    CorvaneService::Instance().SetTracking(Tracking::Instance);

    // Builders of an earlier hub would point at its blocker: the classes start over.
    FirebaseEventBuilder::StaticReload();
    AdjustEventBuilder::StaticReload();
    FaceBookEventBuilder::StaticReload();
    BuilderBackEnds& backEnds = BackEnds();
    backEnds.blocker = std::make_unique<GdprTrackingEventBlocker>();
    backEnds.firebase = std::make_unique<FirebaseTrackingService>();
    backEnds.adjust = std::make_unique<AdjustTrackingService>();
    backEnds.facebook = std::make_unique<FacebookTrackingService>();
    // The blocker must exist by now, or the back ends would be given null. This proxy is a
    // separate object from the one the hub holds.
    backEnds.firebase->Initialize(std::make_shared<FirebaseAnalyticsProxy>(), {backEnds.blocker.get()});
    backEnds.adjust->Initialize({backEnds.blocker.get()});
    backEnds.facebook->Initialize({backEnds.blocker.get()});
    return *Owned();
}

// The hub hears the consent before the blocker does. The blocker is checked for null because
// Tracking::Instance can be set without InitTracking having run.
void TrackingStartup::SetGdprConsent(bool consent) {
    Tracking* hub = Tracking::Instance;
    if (!hub) throw std::logic_error("The analytics consent cannot be set before the tracking exists.");
    hub->SetGdprConsent(consent);
    if (BackEnds().blocker) BackEnds().blocker->SetGdprConsent(consent);
}

void TrackingStartup::InitializeAnalytics(AnalyticsConsent analyticsConsent, bool firebaseInitialized,
                                          bool isFirstSession) {
    Tracking* hub = Tracking::Instance;
    if (!hub) throw std::logic_error("The analytics cannot be initialised before the tracking exists.");
    // Only OptOut (2) withholds consent; any other value counts as consent, even one outside the
    // enum such as 3. This comes before the Firebase start because collection follows the consent,
    // and it happens even when Firebase is not initialised.
    SetGdprConsent(analyticsConsent != AnalyticsConsent::OptOut);
    if (firebaseInitialized) hub->InitializeFirebaseAnalytics(isFirstSession);
}

Tracking* TrackingStartup::Hub() { return Owned().get(); }
FirebaseTrackingService* TrackingStartup::FirebaseTracking() { return BackEnds().firebase.get(); }
AdjustTrackingService* TrackingStartup::AdjustTracking() { return BackEnds().adjust.get(); }
FacebookTrackingService* TrackingStartup::FacebookTracking() { return BackEnds().facebook.get(); }
GdprTrackingEventBlocker* TrackingStartup::GdprBlocker() { return BackEnds().blocker.get(); }

void TrackingStartup::StaticReload() {
    // Compared before the reset, while the owned address is still known. An Instance that points
    // to some other hub is left alone.
    if (Tracking::Instance == Owned().get()) Tracking::Instance = nullptr;
    Owned().reset();
    FirebaseEventBuilder::StaticReload();
    AdjustEventBuilder::StaticReload();
    FaceBookEventBuilder::StaticReload();
    BackEnds() = BuilderBackEnds{};
}

}  // namespace corvane
