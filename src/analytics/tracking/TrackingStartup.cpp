#include "analytics/tracking/TrackingStartup.hpp"

#include <memory>
#include <stdexcept>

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

}  // namespace

Tracking& TrackingStartup::InitTracking(IServiceConfig* serviceConfig) {
    engine::StaticReset::Register("TrackingStartup", [] { TrackingStartup::StaticReload(); });
    auto hub = std::make_unique<Tracking>(serviceConfig, std::make_shared<FirebaseAnalyticsProxy>());
    Owned() = std::move(hub);
    Tracking::Instance = Owned().get();
    CorvaneService::Instance().SetTracking(Tracking::Instance);
    return *Owned();
}

void TrackingStartup::InitializeAnalytics(AnalyticsConsent analyticsConsent, bool firebaseInitialized,
                                          bool isFirstSession) {
    Tracking* hub = Tracking::Instance;
    if (!hub) throw std::logic_error("The analytics cannot be initialised before the tracking exists.");
    hub->SetGdprConsent(analyticsConsent != AnalyticsConsent::OptOut);
    if (firebaseInitialized) hub->InitializeFirebaseAnalytics(isFirstSession);
}

void TrackingStartup::ApplyDefaultAnalyticsConsent(bool firebaseInitialized, bool isFirstSession) {
    InitializeAnalytics(AnalyticsConsent::NotAffected, firebaseInitialized, isFirstSession);
}

Tracking* TrackingStartup::Hub() { return Owned().get(); }

void TrackingStartup::StaticReload() {
    if (Tracking::Instance == Owned().get()) Tracking::Instance = nullptr;
    Owned().reset();
}

}  // namespace corvane
