/*
 * Feeds the results of two earlier steps into the default consent. Both must have run by then:
 * IsFirebaseInitialized, for one, is false until its loader sets it.
 */
#include "app/loaders/InitializeAnalyticsLoader.hpp"

#include "analytics/tracking/TrackingStartup.hpp"
#include "app/loaders/AllLoaders.hpp"
#include "app/loading/LoaderCollection.hpp"

namespace corvane {

async::Task<void> InitializeAnalyticsLoader::Load(LoaderCollection& loaders) {
    const bool isFirstSession = loaders.GetLoader<InitFirstSessionLoader>().IsFirstSession;
    const bool firebaseInitialized = loaders.GetLoader<FirebaseLoader>().IsFirebaseInitialized;
    TrackingStartup::ApplyDefaultAnalyticsConsent(firebaseInitialized, isFirstSession);
    co_return;
}

}  // namespace corvane
