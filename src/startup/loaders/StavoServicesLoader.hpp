#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;

// Initialises the engine's online services.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class StavoServicesLoader : public LoaderBase<StavoServicesLoader> {
public:
    using After = LoadAfter<AttLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    StavoServicesLoader() : LoaderBase("initialize_stavo_services") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
