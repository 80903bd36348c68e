#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AggregatedRevenueLoader;
class AttLoader;
class CreateAdsLoader;
class ExistingUserPptosLoader;
class InitTrackingLoader;
class NewUserPptosLoader;

// Passes the advertising consent to the ad service, which starts the mediation SDK and preloads ads. The
// step finishes once the SDK has initialised.
class InitAdsLoader : public LoaderBase<InitAdsLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, CreateAdsLoader, InitTrackingLoader,
                            AggregatedRevenueLoader, AttLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    InitAdsLoader() : LoaderBase("initialize_ads") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
