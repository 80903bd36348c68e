#pragma once

#include "app/loading/Loader.hpp"
#include "startup/loaders/ConfigLoader.hpp"
#include "startup/loaders/CreateAppSystemsLoader.hpp"
#include "startup/loaders/CreateLocalBackendLoader.hpp"

namespace corvane {

class IBackendUserData;

// Creates the user data and the wallet of the local backend over the app systems' preferences store, runs
// the save migrations and sets CloudSaveLoaded (see LocalBackend::LoadUserData).
class LocalBackendUserDataLoader : public LoaderBase<LocalBackendUserDataLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader, CreateLocalBackendLoader, ConfigLoader>;

    LocalBackendUserDataLoader(LocalBackend& backend, Contexts& contexts);

    async::Task<void> Load(LoaderCollection& loaders) override;

    LocalBackend& Backend;
    // The user data, once loaded; later loaders take it from here.
    IBackendUserData* UserData = nullptr;

private:
    Contexts& contexts_;
};

}  // namespace corvane
