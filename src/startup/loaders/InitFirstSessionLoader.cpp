/*
 * Decides from the presence of a preferences key, not from its value, whether this is the first
 * session, and passes the answer on.
 */
#include "startup/loaders/InitFirstSessionLoader.hpp"

#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> InitFirstSessionLoader::Load(LoaderCollection& loaders) {
    auto& created = loaders.GetLoader<CreateAppSystemsLoader>();
    IPlayerPrefs& prefs = *created.PlayerPrefs;
    // Must be read before the write below, which creates the key.
    IsFirstSession = !prefs.HasKey(FirstSessionKey);
    prefs.SetInt(FirstSessionKey, 0);
    created.CorvaneService->IsFirstSession(IsFirstSession);
    Service = created.CorvaneService;
    co_return;
}

}  // namespace corvane
