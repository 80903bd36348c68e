#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AddressablesLoader;
class ConfigLoader;
class CreateAppSystemsLoader;
class InitAppInstallLoader;
class InitFirstSessionLoader;
class InitTrackingLoader;
class LocalBackendUserDataLoader;

// Creates the ad services.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class CreateAdsLoader : public LoaderBase<CreateAdsLoader> {
public:
    using After = LoadAfter<AddressablesLoader, InitFirstSessionLoader, ConfigLoader, InitAppInstallLoader,
                            CreateAppSystemsLoader, InitTrackingLoader, LocalBackendUserDataLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
