#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class BackendService;
class Contexts;
class LocalBackend;

// Registers the local backend with the backend service, whose loaded-save adapters then work on the App
// context.
class CreateLocalBackendLoader : public LoaderBase<CreateLocalBackendLoader> {
public:
    // Both must outlive the loader's run.
    CreateLocalBackendLoader(LocalBackend& backend, Contexts& contexts);

    async::Task<void> Load(LoaderCollection& loaders) override;

    LocalBackend& Backend;
    // The service, once loaded.
    BackendService* Service = nullptr;

private:
    Contexts& contexts_;
};

}  // namespace corvane
