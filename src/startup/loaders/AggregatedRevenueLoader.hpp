#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class AggregatedRevenueService;
class ConfigLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;
class LocalBackendUserDataLoader;
class RevenueThresholdLoader;

// Creates the aggregated-revenue service over the downloaded thresholds and checks them once at start, so
// revenue of earlier runs can send its events now.
class AggregatedRevenueLoader : public LoaderBase<AggregatedRevenueLoader> {
public:
    using After = LoadAfter<LocalBackendUserDataLoader, CreateAppSystemsLoader, ConfigLoader, InitTrackingLoader,
                            RevenueThresholdLoader>;

    async::Task<void> Load(LoaderCollection& loaders) override;

    std::shared_ptr<AggregatedRevenueService> Service;
};

}  // namespace corvane
