#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class BlockRestrictedRegionsLoader;
class ConfigLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;
class LocaleServiceLoader;
class NewUserPptosLoader;
class RemoteConfigLoader;

// Asks an existing user to accept a changed privacy policy.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class ExistingUserPptosLoader : public LoaderBase<ExistingUserPptosLoader> {
public:
    using After = LoadAfter<RemoteConfigLoader, NewUserPptosLoader, LocaleServiceLoader, ConfigLoader,
                            InitTrackingLoader, CreateAppSystemsLoader, BlockRestrictedRegionsLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
