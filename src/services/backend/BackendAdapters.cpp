/*
 * Installs the factory that BackendService runs when a backend reports its user data; install it
 * before that, as a report without a factory makes no adapter.
 */
#include "services/backend/BackendAdapters.hpp"

#include "services/backend/BackendService.hpp"
#include "services/backend/CloudSaveLoadedTemporaryAdapter.hpp"

namespace corvane {

void UseCloudSaveLoadedAdapters(BackendService& service, AppContext& app) {
    service.SetAdapterFactory([&app](IBackendUserData& userData) -> std::shared_ptr<void> {
        return std::make_shared<CloudSaveLoadedTemporaryAdapter>(app, userData);
    });
}

}  // namespace corvane
