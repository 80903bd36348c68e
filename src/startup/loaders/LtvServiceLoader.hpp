#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class CreateAdsLoader;
class CreateAppSystemsLoader;
class ExistingUserPptosLoader;
class InitAppInstallLoader;
class InitNotificationsLoader;
class InitSessionServiceLoader;
class InitTrackingLoader;
class LocalBackendUserDataLoader;
class LocaleServiceLoader;
class NewUserPptosLoader;

// Creates the lifetime-value prediction service.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class LtvServiceLoader : public LoaderBase<LtvServiceLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, InitAppInstallLoader, InitNotificationsLoader,
                            InitSessionServiceLoader, InitTrackingLoader, LocalBackendUserDataLoader,
                            CreateAppSystemsLoader, CreateAdsLoader, AttLoader, LocaleServiceLoader>;

    LtvServiceLoader() : LoaderBase("ltv_service") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
