#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class CreateAppSystemsLoader;
class InitAppInstallLoader;
class InitTrackingLoader;
class NewUserPptosLoader;
class RemoteConfigLoader;

// Shows the tracking-consent alert during start-up.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class AttLoader : public LoaderBase<AttLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, RemoteConfigLoader, CreateAppSystemsLoader, ConfigLoader,
                            InitTrackingLoader, InitAppInstallLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    AttLoader() : LoaderBase("consent_alert_popup") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
