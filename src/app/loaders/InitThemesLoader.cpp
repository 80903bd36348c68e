/*
 * Creates the themes service, awaits its initialisation and only then publishes it, so a failing
 * Init leaves no half-ready service behind. Ownership sits in a function-local static, which lets
 * the service outlive the loader.
 */
#include "app/loaders/InitThemesLoader.hpp"

#include <memory>

#include "app/CorvaneService.hpp"
#include "app/loaders/AllLoaders.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "ui/theme/ThemesService.hpp"

namespace corvane {

namespace {

std::unique_ptr<ThemesService>& Owned() {
    static std::unique_ptr<ThemesService> service;
    return service;
}

}  // namespace

async::Task<void> InitThemesLoader::Load(LoaderCollection& loaders) {
    engine::StaticReset::Register("InitThemesLoader", [] { Owned().reset(); });
    auto service = std::make_unique<ThemesService>();
    co_await service->Init(contexts_, *loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs);
    Owned() = std::move(service);
    Service = Owned().get();
    // The release callback captures a plain pointer, so it has to run before the static reset
    // frees the service.
    CorvaneService::Instance().Themes(Service, [service = Service] { service->Deinit(); });
    Config = contexts_.config->theme();
}

}  // namespace corvane
