#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class CreateAppSystemsLoader;
class InitFacebookLoader;
class NewUserPptosLoader;

// Sets the social SDK's tracking options from the analytics and advertising consents and the tracking
// authorisation, for the SDK and for its ad network.
class FacebookLoader : public LoaderBase<FacebookLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, InitFacebookLoader, AttLoader, CreateAppSystemsLoader>;

    FacebookLoader() : LoaderBase("initialize_facebook") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
