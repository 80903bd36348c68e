#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AggregatedRevenueLoader;
class AttLoader;
class CreateAdsLoader;
class ExistingUserPptosLoader;
class InitTrackingLoader;
class NewUserPptosLoader;

// Initialises the ad mediation.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitAdsLoader : public LoaderBase<InitAdsLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, CreateAdsLoader, InitTrackingLoader,
                            AggregatedRevenueLoader, AttLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    InitAdsLoader() : LoaderBase("initialize_ads") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
