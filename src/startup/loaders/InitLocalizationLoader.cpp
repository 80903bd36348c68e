#include "startup/loaders/InitLocalizationLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"

#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "ui/localization/LocalizationService.hpp"
#include "ui/localization/TextTables.hpp"

namespace corvane {

InitLocalizationLoader::InitLocalizationLoader(Contexts& contexts) : contexts_(contexts) {}

// The loaders live for the whole run, so the service handed to the framework singleton lives as long.
InitLocalizationLoader::~InitLocalizationLoader() = default;

async::Task<void> InitLocalizationLoader::Load(LoaderCollection& loaders) {
    auto& created = loaders.GetLoader<CreateAppSystemsLoader>();
    TextTables::RegisterBuiltIn();
    auto service = std::make_unique<LocalizationService>();
    service->Init(contexts_, *created.PlayerPrefs);
    Service = std::move(service);
    CorvaneService::Instance().Localization(Service.get());
    co_return;
}

}  // namespace corvane
