/*
 * Passes the Firebase remote-config values, the player prefs and the tracker to the experiment
 * tracking as one start-up step; the prefs and tracker come from loaders that must have finished
 * first.
 */
#include "app/loaders/RemoteConfigABTestingLoader.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "app/loaders/AllLoaders.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "remoteconfig/RemoteConfigAbTestTracking.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

async::Task<void> RemoteConfigABTestingLoader::Load(LoaderCollection& loaders) {
    IPlayerPrefs& prefs = *loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs;
    ITracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    // Without a tracker the step does nothing and still finishes.
    if (tracking)
        RemoteConfigAbTestTracking::UpdateAbTestTracking(prefs, *tracking,
                                                         sdk::FirebaseRemoteConfig::DefaultInstance().AllValues());
    co_return;
}

}  // namespace corvane
