#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;

// Initialises the engine's online services; a failure is logged and start-up goes on.
class StavoServicesLoader : public LoaderBase<StavoServicesLoader> {
public:
    using After = LoadAfter<AttLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    StavoServicesLoader() : LoaderBase("initialize_stavo_services") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
