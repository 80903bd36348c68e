/*
 * Fixes where the lifetime-value step stands in start-up: its order list puts it after the
 * consent, tracking, session, notification, ads and region steps, so Load can read what those have
 * published.
 */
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
class LtvService;
class NewUserPptosLoader;

// Initialises the lifetime-value service (LtvService::Instance) with the services its prediction request reads.
class LtvServiceLoader : public LoaderBase<LtvServiceLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, InitAppInstallLoader, InitNotificationsLoader,
                            InitSessionServiceLoader, InitTrackingLoader, LocalBackendUserDataLoader,
                            CreateAppSystemsLoader, CreateAdsLoader, AttLoader, LocaleServiceLoader>;

    LtvServiceLoader() : LoaderBase("ltv_service") {}

    async::Task<void> Load(LoaderCollection& loaders) override;

    // Null until set. It is a raw pointer, so this loader does not free the service when it is
    // destroyed.
    LtvService* Service = nullptr;
};

}  // namespace corvane
