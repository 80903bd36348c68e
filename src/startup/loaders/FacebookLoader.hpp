#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AttLoader;
class CreateAppSystemsLoader;
class InitFacebookLoader;
class NewUserPptosLoader;

// Configures the social SDK's tracking options.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class FacebookLoader : public LoaderBase<FacebookLoader> {
public:
    using After = LoadAfter<NewUserPptosLoader, InitFacebookLoader, AttLoader, CreateAppSystemsLoader>;

    FacebookLoader() : LoaderBase("initialize_facebook") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
