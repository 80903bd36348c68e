#include "startup/loaders/PreWarmLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"

#include "engine/addressables/Addressables.hpp"
#include "model/Contexts.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/AddressablesService.hpp"
#include "services/assets/Assets.hpp"
#include "services/logging/StavoLogger.hpp"
#include "services/prewarm/PreWarmConfig.hpp"
#include "ui/forceupdate/ForceUpdatePopupView.hpp"
#include "ui/prewarm/PrewarmService.hpp"
#include "reachability/ReachabilityPopupView.hpp"

namespace corvane {

PreWarmLoader::PreWarmLoader(Contexts& contexts) : LoaderBase("initialize_prewarm"), contexts_(contexts) {}

PreWarmLoader::~PreWarmLoader() = default;

async::Task<void> PreWarmLoader::Load(LoaderCollection& /*loaders*/) {
    Addressables = std::make_unique<AddressablesService>(std::make_shared<StavoLogger>());
    Addressables->Init();
    PreWarmConfig::Register();
    // The shipped "startup" group keeps the popups of a start-up gone wrong at hand; their builders are known
    // before the app systems register the rest of the interface.
    ForceUpdatePopupView::RegisterPrefab();
    ReachabilityPopupView::RegisterPrefab();
    AddressableAssetsCatalogCollection* catalogs = Assets::GetCatalogCollection(contexts_);
    config_ = engine::Addressables::LoadAssetAsync<PreWarmConfig>(catalogs->PreWarm.PreWarmConfigRef);
    PreWarmConfig* config = co_await config_.Task();
    Service = std::make_unique<PrewarmService>(*config, contexts_, *Addressables);
    co_await Service->Init();
}

}  // namespace corvane
