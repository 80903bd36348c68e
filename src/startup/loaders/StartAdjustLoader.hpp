#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class AttributionServiceLoader;
class ConfigLoader;
class ExistingUserPptosLoader;
class InitAdjustLoader;
class InitAppSystemsLoader;
class InitTrackingLoader;
class NewUserPptosLoader;

// Starts the attribution SDK.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class StartAdjustLoader : public LoaderBase<StartAdjustLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, ConfigLoader, InitAdjustLoader,
                            InitTrackingLoader, InitAppSystemsLoader, AttLoader, AttributionServiceLoader>;

    StartAdjustLoader() : LoaderBase("start_adjust") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
