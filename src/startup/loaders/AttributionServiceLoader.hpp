#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAdsLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;

// Creates the attribution service.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class AttributionServiceLoader : public LoaderBase<AttributionServiceLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader, InitTrackingLoader, CreateAdsLoader>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
