// The start-up steps of the outside SDKs.
#include <memory>
#include <string>

#include "analytics/tracking/FirebaseInstallationsTrackingExtension.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/loaders/AllLoaders.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "async/CompletionSource.hpp"
#include "sdk/facebook/FB.hpp"
#include "sdk/firebase/FirebaseApp.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/logging/LogText.hpp"

namespace corvane {

async::Task<void> FirebaseInstallationsLoader::Load(LoaderCollection& loaders) {
    LibraryLogger logger = LibraryLogger::For<FirebaseInstallationsLoader>();
    // Failed Firebase initialisation ends this step early but normally, before the installations
    // API is touched.
    if (!loaders.GetLoader<FirebaseLoader>().IsFirebaseInitialized) {
        logger.Error("Could not initialize Firebase Installations due to failed Firebase initialization");
        co_return;
    }
    const std::string id = co_await sdk::FirebaseInstallations::DefaultInstance().GetIdAsync();
    logger.Info("Firebase Installations id: " + LogText::Escape(id));
    // Without a tracking object the id is only logged.
    if (Tracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking)
        FirebaseInstallationsTrackingExtension::TrackFirebaseInstallationsId(*tracking, id);
}

async::Task<void> InitFacebookLoader::Load(LoaderCollection&) {
    // Skips a second Init and does not wait for any callback in that case.
    if (sdk::FB::IsInitialized()) co_return;
    // Shared between this coroutine and the callback, so the source stays alive for whichever of
    // them finishes last.
    auto done = std::make_shared<async::CompletionSource<bool>>();
    // The result is true whatever the outcome of the SDK's initialisation; it signals completion,
    // not success.
    sdk::FB::Init([done] { done->TrySetResult(true); });
    co_await done->Task();
}

}  // namespace corvane
