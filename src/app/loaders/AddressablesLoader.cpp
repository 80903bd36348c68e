/*
 * Completes only when Addressables initialisation has finished, so loaders ordered after this one
 * can load assets.
 */
#include "app/loaders/AddressablesLoader.hpp"

#include "app/loaders/AllLoaders.hpp"
#include "engine/addressables/Addressables.hpp"

namespace corvane {

async::Task<void> AddressablesLoader::Load(LoaderCollection&) {
    co_await engine::Addressables::InitializeAsync().Task();
}

}  // namespace corvane
