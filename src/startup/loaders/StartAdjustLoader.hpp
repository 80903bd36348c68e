/*
 * Orders the attribution start after both consent steps, the tracking authorization and the SDK's
 * own initialisation, so that the consent it passes on is already decided.
 */
#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class AdjustService;
class AttLoader;
class AttributionServiceLoader;
class ConfigLoader;
class ExistingUserPptosLoader;
class InitAdjustLoader;
class InitAppSystemsLoader;
class InitTrackingLoader;
class NewUserPptosLoader;

// Starts the attribution SDK once, with the player's analytics and advertising consent.
class StartAdjustLoader : public LoaderBase<StartAdjustLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, ExistingUserPptosLoader, ConfigLoader, InitAdjustLoader,
                            InitTrackingLoader, InitAppSystemsLoader, AttLoader, AttributionServiceLoader>;

    StartAdjustLoader() : LoaderBase("start_adjust") {}

    async::Task<void> Load(LoaderCollection& loaders) override;

    // Empty until set. Ownership is shared, so whoever copies this pointer keeps the service alive
    // beyond the loader.
    std::shared_ptr<AdjustService> Service;
};

}  // namespace corvane
