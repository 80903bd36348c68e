#pragma once

#include "app/AppData.hpp"
#include "app/loading/Loader.hpp"
#include <memory>

namespace corvane {

class AddressablesLoader;
class ConfigContext;
class Contexts;

// Publishes the catalog collection in the Config context and loads the configuration data assets of start-up
// (app, service and ad pre-bid configuration) through its Configs catalog.
class ConfigLoader : public LoaderBase<ConfigLoader> {
public:
    using After = LoadAfter<AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    ConfigLoader(Contexts& contexts, const AppData& appData);
    ~ConfigLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    ConfigContext* Configs = nullptr;

private:
    Contexts& contexts_;
    AppData appData_;
    // The three loads, held for the whole run: the configuration objects live as long as their loads.
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace corvane
