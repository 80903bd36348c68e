#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttributionService;
class CreateAdsLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;

// Initialises the attribution service (its campaign class restored from the device preferences).
class AttributionServiceLoader : public LoaderBase<AttributionServiceLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader, InitTrackingLoader, CreateAdsLoader>;

    async::Task<void> Load(LoaderCollection& loaders) override;

    AttributionService* Service = nullptr;
};

}  // namespace corvane
