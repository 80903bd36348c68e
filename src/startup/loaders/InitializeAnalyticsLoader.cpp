#include "startup/loaders/InitializeAnalyticsLoader.hpp"

#include "analytics/tracking/TrackingStartup.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "services/consent/GdprService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> InitializeAnalyticsLoader::Load(LoaderCollection& loaders) {
    const bool isFirstSession = loaders.GetLoader<InitFirstSessionLoader>().IsFirstSession;
    const bool firebaseInitialized = loaders.GetLoader<FirebaseLoader>().IsFirebaseInitialized;
    // Not affected and opted in both count as consent; the hub and the builders' blocker get the same answer.
    const auto analytics = static_cast<TrackingStartup::AnalyticsConsent>(GdprService::Instance().GdprAnalytics());
    TrackingStartup::InitializeAnalytics(analytics, firebaseInitialized, isFirstSession);
    co_return;
}

}  // namespace corvane
