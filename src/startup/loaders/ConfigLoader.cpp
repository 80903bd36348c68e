/*
 * Publishes the addressable catalog collection in the Config context, then loads three
 * configuration assets through its Configs references and stores them in the same context. All
 * three requests are issued before the first await, so they can overlap. Later steps take the
 * context from Configs or poll it for the app configuration, which appears there only once all
 * three loads have finished. The handles stay in the loader, so it has to outlive every use of the
 * configuration objects.
 */
#include "startup/loaders/ConfigLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"

#include <stdexcept>

#include "engine/addressables/Addressables.hpp"
#include "model/ContextsDecl.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/appconfig/ConfigAssetReaders.hpp"
#include "services/appconfig/ScriptableAmazonConfig.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/appconfig/ScriptableServiceConfig.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"

namespace corvane {

struct ConfigLoader::Handles {
    engine::AsyncOperationHandle<ScriptableAppConfig*> AppConfig;
    engine::AsyncOperationHandle<ScriptableServiceConfig*> ServiceConfig;
    engine::AsyncOperationHandle<ScriptableAmazonConfig*> AmazonConfig;
};

ConfigLoader::ConfigLoader(Contexts& contexts, const AppData& appData)
    : LoaderBase("configs_loader"), contexts_(contexts), appData_(appData), handles_(std::make_unique<Handles>()) {}

// Defined here because Handles is only declared in the header, and unique_ptr needs the complete
// type to delete it.
ConfigLoader::~ConfigLoader() = default;

async::Task<void> ConfigLoader::Load(LoaderCollection&) {
    Configs = contexts_.config.get();
    AddressableAssetsCatalogCollection* collection = appData_.AddressableAssetsCatalogCollection.get();
    if (!collection)
        throw std::runtime_error("ConfigLoader: the entry object has no addressable asset catalog collection");
    Configs->SetAddressableAssetsCatalog(collection);

    ConfigAssetReaders::Register();
    handles_->AppConfig = engine::Addressables::LoadAssetAsync<ScriptableAppConfig>(collection->Configs.AppConfigRef);
    handles_->ServiceConfig =
        engine::Addressables::LoadAssetAsync<ScriptableServiceConfig>(collection->Configs.ServiceConfigRef);
    handles_->AmazonConfig =
        engine::Addressables::LoadAssetAsync<ScriptableAmazonConfig>(collection->Configs.AmazonConfigRef);
    // The order of these awaits does not matter, as the total wait is set by the slowest load.
    ScriptableAppConfig* appConfig = co_await handles_->AppConfig.Task();
    ScriptableServiceConfig* serviceConfig = co_await handles_->ServiceConfig.Task();
    ScriptableAmazonConfig* amazonConfig = co_await handles_->AmazonConfig.Task();

    // Stored only after the last await, so a load that throws leaves none of the three set.
    Configs->SetAppConfig(appConfig);
    Configs->SetServiceConfig(serviceConfig);
    Configs->SetAmazonConfig(amazonConfig);
}

}  // namespace corvane
