#pragma once

#include <memory>
#include <vector>

#include "app/loading/Loader.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace corvane {

class AddressablesLoader;
class AddressablesService;
class ConfigLoader;
class Contexts;
class PreWarmConfig;
class PrewarmService;

// Creates the addressables service, loads the pre-warm configuration of the PreWarm catalog and awaits the
// pre-warming of its critical groups (the non-critical ones go on in the background).
class PreWarmLoader : public LoaderBase<PreWarmLoader> {
public:
    using After = LoadAfter<AddressablesLoader, ConfigLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    explicit PreWarmLoader(Contexts& contexts);
    ~PreWarmLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    // Made by Load; the configuration stays loaded for the whole run, as the groups live in it.
    std::unique_ptr<AddressablesService> Addressables;
    std::unique_ptr<PrewarmService> Service;

private:
    Contexts& contexts_;
    engine::AsyncOperationHandle<PreWarmConfig*> config_;
};

}  // namespace corvane
