/*
 * Ends the splash phase by moving the progress to its last step and then raising the App flag for
 * initialised services, all without suspending.
 */
#include "app/loaders/DisableSplashScreenLoader.hpp"

#include "app/loaders/AllLoaders.hpp"

#include "app/startup/LoadingProgress.hpp"
#include "model/Contexts.hpp"

namespace corvane {

DisableSplashScreenLoader::DisableSplashScreenLoader(Contexts& contexts, LoadingProgress& progress)
    : contexts_(contexts), progress_(progress) {}

async::Task<void> DisableSplashScreenLoader::Load(LoaderCollection&) {
    progress_.LastStep();
    contexts_.app->areAllServicesInitialized(true);
    co_return;
}

}  // namespace corvane
