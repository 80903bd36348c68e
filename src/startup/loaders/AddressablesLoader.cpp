/*
 * Awaits the engine's initialisation task, so the step ends once the catalog is ready.
 */
#include "startup/loaders/AddressablesLoader.hpp"

#include "engine/addressables/Addressables.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> AddressablesLoader::Load(LoaderCollection&) {
    co_await engine::Addressables::InitializeAsync().Task();
}

}  // namespace corvane
