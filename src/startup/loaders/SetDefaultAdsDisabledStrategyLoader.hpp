#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAdsLoader;
class DisableSplashScreenLoader;
class InitAdsLoader;
class LocalBackendUserDataLoader;

// Gives the ad service its no-ads state holder over the user data; its stored state is loaded later, when
// the advertising consent starts the ads.
class SetDefaultAdsDisabledStrategyLoader : public LoaderBase<SetDefaultAdsDisabledStrategyLoader> {
public:
    using After = LoadAfter<CreateAdsLoader, LocalBackendUserDataLoader>;
    using Before = LoadBefore<InitAdsLoader, DisableSplashScreenLoader>;

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
