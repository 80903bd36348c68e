/*
 * Checks that the preferences store and the app configuration are there, lets the local backend
 * load its user data from them, and then publishes the result in UserData for later loaders.
 */
#include "startup/loaders/LocalBackendUserDataLoader.hpp"

#include <stdexcept>

#include "app/loading/LoaderCollection.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/backend/LocalBackend.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

LocalBackendUserDataLoader::LocalBackendUserDataLoader(LocalBackend& backend, Contexts& contexts)
    : LoaderBase("load_local_backend"), Backend(backend), contexts_(contexts) {}

async::Task<void> LocalBackendUserDataLoader::Load(LoaderCollection& loaders) {
    // This shared copy stays in the coroutine's frame, so the store passed by reference below
    // remains valid during the await.
    const std::shared_ptr<IPlayerPrefs> prefs = loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs;
    ConfigContext* configs = loaders.GetLoader<ConfigLoader>().Configs;
    // Both checks come before the backend is touched, so a missing prerequisite fails with a clear
    // message instead of a null dereference.
    if (!prefs) throw std::logic_error("LocalBackendUserDataLoader: the app systems brought no preferences store");
    if (configs == nullptr || configs->app() == nullptr)
        throw std::logic_error("LocalBackendUserDataLoader: no app configuration is loaded");
    // The preferences store outlives the backend: the app systems' loader keeps it for the whole run.
    co_await Backend.LoadUserData(*prefs, nullptr, *configs->app(), *contexts_.app);
    // Read only after the await; if loading throws, UserData keeps its null.
    UserData = Backend.UserData();
}

}  // namespace corvane
