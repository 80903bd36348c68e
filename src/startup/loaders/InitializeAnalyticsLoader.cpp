#include "startup/loaders/InitializeAnalyticsLoader.hpp"

#include "analytics/tracking/TrackingStartup.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> InitializeAnalyticsLoader::Load(LoaderCollection& loaders) {
    const bool isFirstSession = loaders.GetLoader<InitFirstSessionLoader>().IsFirstSession;
    TrackingStartup::ApplyDefaultAnalyticsConsent(/*firebaseInitialized=*/false, isFirstSession);
    co_return;
}

}  // namespace corvane
