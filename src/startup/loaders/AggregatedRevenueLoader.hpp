#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;
class LocalBackendUserDataLoader;
class RevenueThresholdLoader;

// Creates the aggregated ad-revenue reporting.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class AggregatedRevenueLoader : public LoaderBase<AggregatedRevenueLoader> {
public:
    using After = LoadAfter<LocalBackendUserDataLoader, CreateAppSystemsLoader, ConfigLoader, InitTrackingLoader,
                            RevenueThresholdLoader>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
