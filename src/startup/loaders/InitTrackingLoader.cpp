/*
 * Creates the tracking hub from the service configuration, then connects the request sender, the
 * click tracker URL and the loading-step reports to it. The hub has to exist before the
 * loading-step callback is installed, because the callback captures its address.
 */
#include "startup/loaders/InitTrackingLoader.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "analytics/tracking/TrackingStartup.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "model/ContextsDecl.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/tracking/XpromoTrackingExtension.hpp"
#include "startup/AppTrackingExtension.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> InitTrackingLoader::Load(LoaderCollection& loaders) {
    ConfigContext& configs = *loaders.GetLoader<ConfigLoader>().Configs;
    // Without a service configuration the hub is still created, from a null pointer.
    Tracking = &TrackingStartup::InitTracking(configs.hasServiceConfig() ? configs.serviceConfig().value : nullptr);
    // Loading steps reported from now on (and those cached before) go to the hub.
    // The hub's tracked requests go out through the game's web requests.
    Tracking::SetRequestSender(&Tracking::SendGetRequest);
    if (configs.hasServiceConfig() && configs.serviceConfig().value)
        XpromoTrackingExtension::SetClickTrackerUrl(configs.serviceConfig().value->XpromoClickTrackerUrl());
    // The qualified name is needed because the member Tracking hides the class name here. The
    // callback captures this local pointer, not the loader, so a later change to the member does
    // not reach it.
    corvane::Tracking* hub = Tracking;
    AppTrackingExtension::SetTracking([hub](const TrackingEntry& entry) {
        // Two actions per entry: a debug log line and the event itself. The second holds its own
        // copy of the entry and does not depend on the caller's reference.
        hub->Track({
            [](ITracking& tracking) { tracking.Logger().Debug("TrackLoadingStep"); },
            [entry](ITracking& tracking) {
                tracking.LogFirebaseEvent(
                    1, "loading_step",
                    {sdk::Parameter("loading_start_ts", entry.TotalTime), sdk::Parameter("step_name", entry.EntryName),
                     sdk::Parameter("step_duration_msec", entry.Duration)});
            },
        });
    });
    co_return;
}

}  // namespace corvane
