/*
 * Builds the base services that later start-up steps fetch from this loader, then the app systems
 * on top of them. Order matters: the framework singleton is initialised with the preferences,
 * pause service and dispatcher, and the app systems need the dispatcher and preferences too.
 * Nothing here suspends, so the step completes in one go.
 */
#include "startup/loaders/CreateAppSystemsLoader.hpp"

#include "app/AppPausedService.hpp"
#include "app/AppSystems.hpp"
#include "app/CorvaneService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "app/features/FeatureService.hpp"
#include "model/Contexts.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/networking/StavoWebRequestResponseFactory.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/TimeService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

CreateAppSystemsLoader::CreateAppSystemsLoader(Contexts& contexts)
    : LoaderBase("create_app_systems"), contexts_(contexts) {}

// Defined here, where MainThreadDispatcher is a complete type that unique_ptr can delete.
CreateAppSystemsLoader::~CreateAppSystemsLoader() = default;

async::Task<void> CreateAppSystemsLoader::Load(LoaderCollection&) {
    AppPausedService = std::make_shared<corvane::AppPausedService>();
    TimeService = &corvane::TimeService::Instance();
    PlayerPrefs = std::make_shared<StavoPlayerPrefs>();
    WebRequestResponseFactory = std::make_shared<StavoWebRequestResponseFactory>();
    RandomServices = RandomService::CreateRandomServices();

    CorvaneService = &corvane::CorvaneService::Instance();
    dispatcher_ = std::make_unique<MainThreadDispatcher>();
    // Passes plain pointers; ownership stays with this loader.
    CorvaneService->Init(PlayerPrefs.get(), AppPausedService.get(), dispatcher_.get());

    AppSystems = std::make_shared<corvane::AppSystems>(contexts_, dispatcher_.get(), *PlayerPrefs);
    if (FeatureService::Instance) FeatureService::Instance->AddSystems(contexts_, *AppSystems);
    // Comes after the features have added their systems, so that the commit includes them.
    AppSystems->CommitChanges();
    contexts_.app->SetAppSystems(AppSystems.get());
    co_return;
}

}  // namespace corvane
