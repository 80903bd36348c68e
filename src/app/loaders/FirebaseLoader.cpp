/*
 * Awaits the dependency check and records its outcome in a flag that later loaders read.
 */
#include "app/loaders/FirebaseLoader.hpp"

#include <string>

#include "app/loaders/AllLoaders.hpp"
#include "sdk/firebase/FirebaseApp.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

async::Task<void> FirebaseLoader::Load(LoaderCollection&) {
    const sdk::DependencyStatus status = co_await sdk::FirebaseApp::CheckAndFixDependenciesAsync();
    // An unavailable dependency is logged and not thrown, so this step still completes normally
    // and dependent loaders must test the flag themselves.
    IsFirebaseInitialized = status == sdk::DependencyStatus::Available;
    if (IsFirebaseInitialized)
        sdk::FirebaseApp::DefaultInstance();
    else
        LibraryLogger::For<FirebaseLoader>().Error(std::string("Could not resolve all Firebase dependencies: ") +
                                                   sdk::FirebaseApp::Name(status));
}

}  // namespace corvane
