#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class AddressablesLoader;
class CreateAppSystemsLoader;
class FirebaseLoader;
class InitAppSystemsLoader;
class InitFirstSessionLoader;
class InitTrackingLoader;
class LocaleServiceLoader;

// Asks a new user to accept the privacy policy and terms.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class NewUserPptosLoader : public LoaderBase<NewUserPptosLoader> {
public:
    using After = LoadAfter<LocaleServiceLoader, FirebaseLoader, InitFirstSessionLoader, InitTrackingLoader,
                            CreateAppSystemsLoader, InitAppSystemsLoader, AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    NewUserPptosLoader() : LoaderBase("pptos_popup") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
