#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class Contexts;
class AddressablesLoader;
class ConfigLoader;

// Initialises the addressables service and pre-warms the configured asset groups.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class PreWarmLoader : public LoaderBase<PreWarmLoader> {
public:
    using After = LoadAfter<AddressablesLoader, ConfigLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    explicit PreWarmLoader(Contexts&) : LoaderBase("initialize_prewarm") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
