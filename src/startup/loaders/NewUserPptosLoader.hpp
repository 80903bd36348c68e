#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class AddressablesLoader;
class CreateAppSystemsLoader;
class FirebaseLoader;
class GdprService;
class InitAppSystemsLoader;
class InitFirstSessionLoader;
class InitTrackingLoader;
class LocaleServiceLoader;

// Creates the store of the player's privacy decisions (published as the service's Instance) and asks a new
// user to accept the privacy policy and terms.
class NewUserPptosLoader : public LoaderBase<NewUserPptosLoader> {
public:
    using After = LoadAfter<LocaleServiceLoader, FirebaseLoader, InitFirstSessionLoader, InitTrackingLoader,
                            CreateAppSystemsLoader, InitAppSystemsLoader, AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    NewUserPptosLoader();
    ~NewUserPptosLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    GdprService* Service = nullptr;

private:
    std::unique_ptr<GdprService> service_;
};

}  // namespace corvane
