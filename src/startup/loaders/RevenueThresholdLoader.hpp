#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class LocaleServiceLoader;

// Loads the ad-revenue thresholds.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class RevenueThresholdLoader : public LoaderBase<RevenueThresholdLoader> {
public:
    using After = LoadAfter<LocaleServiceLoader, ConfigLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    RevenueThresholdLoader() : LoaderBase("load_revenue_threshold") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
