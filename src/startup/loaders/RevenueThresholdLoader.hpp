#pragma once

#include <optional>

#include "analytics/revenue/AggregatedRevenueData.hpp"
#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class LocaleServiceLoader;

// Downloads the revenue thresholds of the marketing channels; without them (no address, a failure, a body
// that is no threshold document) Data stays empty and the step still finishes.
class RevenueThresholdLoader : public LoaderBase<RevenueThresholdLoader> {
public:
    using After = LoadAfter<LocaleServiceLoader, ConfigLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    RevenueThresholdLoader() : LoaderBase("load_revenue_threshold") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
    static const char* GetPlatform() { return "android"; }

    // The framework's sample application asks for the region "il" whatever the device's region.
    static constexpr const char* SampleApplicationIdentifier = "com.tavrine.corvane.sample";
    // The region the thresholds are asked for: the locale's, or "il" for the sample application.
    static std::string RegionFor(const std::string& bundleId, const std::string& localeRegion) {
        return bundleId == SampleApplicationIdentifier ? std::string("il") : localeRegion;
    }

    std::optional<AggregatedRevenueData> Data;
};

}  // namespace corvane
