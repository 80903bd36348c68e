/*
 * Connects the no-ads strategy to the ad service.
 */
#include "startup/loaders/SetDefaultAdsDisabledStrategyLoader.hpp"

#include "ads/AdsRuntime.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "services/ads/DefaultAdsDisabledStrategy.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> SetDefaultAdsDisabledStrategyLoader::Load(LoaderCollection& loaders) {
    auto& ads = loaders.GetLoader<CreateAdsLoader>();
    IBackendUserData* userData = loaders.GetLoader<LocalBackendUserDataLoader>().UserData;
    // A missing runtime or user data is an error that fails the step, not a case to skip.
    if (ads.Runtime == nullptr || userData == nullptr) throw std::logic_error("the ad service was not created");
    // The runtime owns the strategy and the service gets only a raw pointer, so the runtime must
    // keep it while the service uses it.
    ads.Runtime->Strategy = std::make_unique<DefaultAdsDisabledStrategy>(*userData);
    ads.Service->AdsDisabledStrategy(ads.Runtime->Strategy.get());
    co_return;
}

}  // namespace corvane
