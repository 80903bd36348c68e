/*
 * Reacts to a saved privacy choice by passing the current advertising status to the attribution
 * service and, on an opt-out alone, putting the Facebook SDK and its Audience Network into limited
 * data use. Listen attaches the single listener to an app context, while SetAdjustService supplies
 * the service. The two calls may come in either order, since each writes its own field of the
 * shared state.
 */
#include "consent/AdvertisingConsentListener.hpp"

#include <string>
#include <vector>

#include "analytics/attribution/AdjustService.hpp"
#include "engine/StaticReset.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "sdk/facebook/FB.hpp"
#include "services/consent/GdprService.hpp"

namespace corvane {

namespace {

struct State {
    std::weak_ptr<AdjustService> adjust;
    // The context listened in; its listener entity goes with it (the reset only forgets it).
    AppContext* app = nullptr;
};

State& Current() {
    static State state;
    // A static initialiser runs once, so the first use of the state registers the reset and later
    // uses skip it.
    static const bool registered =
        (engine::StaticReset::Register("AdvertisingConsentListener", [] { state = State(); }), true);
    (void)registered;
    return state;
}

}  // namespace

AdvertisingConsentListener& AdvertisingConsentListener::Instance() {
    static AdvertisingConsentListener instance;
    return instance;
}

void AdvertisingConsentListener::Listen(AppContext& app) {
    State& state = Current();
    // Without this check a repeated call for the same context would add a second listener entity,
    // and each update would be handled twice.
    if (state.app == &app) return;
    state.app = &app;
    ListenerContextExtension::CreateListenerEntity(app, &Instance())->AddAnyGdprConsentUpdatedListener(&Instance());
}

void AdvertisingConsentListener::SetAdjustService(const std::shared_ptr<AdjustService>& service) {
    Current().adjust = service;
}

void AdvertisingConsentListener::OnAnyGdprConsentUpdated(AppEntity& /*entity*/) {
    const GdprStatus advertising = GdprService::Instance().GdprAdvertising();
    // The lock gives null when no service was set or it has since been destroyed; the attribution
    // step is then skipped, but an opt-out still reaches the two SDK calls below.
    if (const std::shared_ptr<AdjustService> adjust = Current().adjust.lock())
        adjust->OnAdvertisingConsentChanged(advertising);
    if (advertising != GdprStatus::OptOut) return;
    sdk::FB::SetDataProcessingOptions(std::vector<std::string>{"LDU"});
    sdk::FB::AudienceNetworkSettings::SetDataProcessingOptions(std::vector<std::string>{"LDU"});
}

}  // namespace corvane
