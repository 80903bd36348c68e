/*
 * Moves the loading progress to its end and signals through the App context that the services are
 * initialised, without waiting for anything.
 */
#include "startup/loaders/DisableSplashScreenLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"

#include "model/Contexts.hpp"
#include "startup/LoadingProgress.hpp"

namespace corvane {

DisableSplashScreenLoader::DisableSplashScreenLoader(Contexts& contexts, LoadingProgress& progress)
    : contexts_(contexts), progress_(progress) {}

async::Task<void> DisableSplashScreenLoader::Load(LoaderCollection&) {
    // Goes before the flag, so code reacting to the flag finds the progress at its last step.
    progress_.LastStep();
    contexts_.app->areAllServicesInitialized(true);
    co_return;
}

}  // namespace corvane
