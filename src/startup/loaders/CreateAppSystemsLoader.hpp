#pragma once

#include <memory>
#include <tuple>

#include "app/loading/Loader.hpp"

namespace corvane {

class AppPausedService;
class AppSystems;
class Contexts;
class CorvaneService;
class IPlayerPrefs;
class IRandomService;
class IWebRequestResponseFactory;
class MainThreadDispatcher;
class TimeService;

// Builds the shared base services (pause state, clock, preferences store, random generators, the framework
// singleton with its main-thread dispatcher) and the app systems with every feature's systems in them.
class CreateAppSystemsLoader : public LoaderBase<CreateAppSystemsLoader> {
public:
    explicit CreateAppSystemsLoader(Contexts& contexts);
    ~CreateAppSystemsLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    std::shared_ptr<corvane::AppPausedService> AppPausedService;
    corvane::TimeService* TimeService = nullptr;
    std::shared_ptr<IPlayerPrefs> PlayerPrefs;
    // Makes the web requests of the services that take a factory.
    std::shared_ptr<IWebRequestResponseFactory> WebRequestResponseFactory;
    // App, Game, View.
    std::tuple<std::shared_ptr<IRandomService>, std::shared_ptr<IRandomService>, std::shared_ptr<IRandomService>>
        RandomServices;
    corvane::CorvaneService* CorvaneService = nullptr;
    std::shared_ptr<corvane::AppSystems> AppSystems;

    MainThreadDispatcher* Dispatcher() const { return dispatcher_.get(); }

private:
    Contexts& contexts_;
    std::unique_ptr<MainThreadDispatcher> dispatcher_;
};

}  // namespace corvane
