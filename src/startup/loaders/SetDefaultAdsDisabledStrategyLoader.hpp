#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAdsLoader;
class DisableSplashScreenLoader;
class InitAdsLoader;
class LocalBackendUserDataLoader;

// Sets the default strategy for users without ads.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class SetDefaultAdsDisabledStrategyLoader : public LoaderBase<SetDefaultAdsDisabledStrategyLoader> {
public:
    using After = LoadAfter<CreateAdsLoader, LocalBackendUserDataLoader>;
    using Before = LoadBefore<InitAdsLoader, DisableSplashScreenLoader>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
