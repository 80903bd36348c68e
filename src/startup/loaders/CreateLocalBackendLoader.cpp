/*
 * Prepares the backend service for the local backend: the loaded-save adapters are bound to the
 * App context first, and the backend is registered after them.
 */
#include "startup/loaders/CreateLocalBackendLoader.hpp"

#include "model/ContextsDecl.hpp"
#include "model/app/AppContext.hpp"
#include "services/backend/BackendAdapters.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/LocalBackend.hpp"

namespace corvane {

CreateLocalBackendLoader::CreateLocalBackendLoader(LocalBackend& backend, Contexts& contexts)
    : LoaderBase("load_local_backend"), Backend(backend), contexts_(contexts) {}

async::Task<void> CreateLocalBackendLoader::Load(LoaderCollection&) {
    Service = &BackendService::Instance();
    UseCloudSaveLoadedAdapters(*Service, *contexts_.app);
    Service->RegisterBackend(Backend);
    // No coroutine: the work is done before the completed task is returned.
    return async::Task<void>::CompletedTask();
}

}  // namespace corvane
