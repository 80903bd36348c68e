#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class FirebaseLoader;
class InitFirstSessionLoader;
class InitTrackingLoader;
class NewUserPptosLoader;

// Makes the analytics consent known to the hub. Until the consent screens exist the player counts as not
// affected by the consent rules; the analytics platform is not initialised yet, so its analytics stay off.
class InitializeAnalyticsLoader : public LoaderBase<InitializeAnalyticsLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, FirebaseLoader, InitFirstSessionLoader, InitTrackingLoader>;

    InitializeAnalyticsLoader() : LoaderBase("initialize_analytics") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
