#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class FirebaseLoader;
class InitFirstSessionLoader;
class InitTrackingLoader;
class NewUserPptosLoader;

// Makes the player's analytics consent (from the privacy service) known to the hub and to the event builders'
// consent blocker, then starts Firebase Analytics when Firebase is initialised.
class InitializeAnalyticsLoader : public LoaderBase<InitializeAnalyticsLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, FirebaseLoader, InitFirstSessionLoader, InitTrackingLoader>;

    InitializeAnalyticsLoader() : LoaderBase("initialize_analytics") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
