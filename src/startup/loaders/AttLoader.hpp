#pragma once

#include <memory>

#include "app/loading/Loader.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

class AttService;
class ConfigLoader;
class CreateAppSystemsLoader;
class InitAppInstallLoader;
class InitTrackingLoader;
class NewUserPptosLoader;
class RemoteConfigLoader;

// Creates the tracking-authorisation service (published as its Instance); shows the tracking-consent alert
// during start-up on a platform that has one.
class AttLoader : public LoaderBase<AttLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, RemoteConfigLoader, CreateAppSystemsLoader, ConfigLoader,
                            InitTrackingLoader, InitAppInstallLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    explicit AttLoader(Contexts& contexts);
    ~AttLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    AttService* Service = nullptr;

private:
    Contexts& _contexts;
    std::unique_ptr<AttService> service_;
};

}  // namespace corvane
