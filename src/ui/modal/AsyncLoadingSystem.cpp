/*
 * Turns a newly set loading flag in the app context into a request for an overlay view in the game
 * context. The reference to the overlay asset comes from the asset catalog, so without a catalog
 * the request is only logged and dropped.
 */
#include "ui/modal/AsyncLoadingSystem.hpp"

#include "engine/Console.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

AsyncLoadingSystem::AsyncLoadingSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, {AppMatcher::AsyncLoading().Added()}), _contexts(contexts) {}

bool AsyncLoadingSystem::Filter(AppEntity& entity) { return entity.isAsyncLoading(); }

void AsyncLoadingSystem::Execute(std::vector<AppEntity*>& entities) {
    AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
    if (catalogs == nullptr) {
        engine::Console::LogError("AsyncLoadingSystem: no asset catalog, the loading overlay cannot open");
        return;
    }
    for (AppEntity* entity : entities) {
        (void)entity;
        // The flag's entity is not handed over; the view looks it up itself when it is linked, and
        // by then it may be gone.
        ViewGameContextExtension::CreateUnsafeForegroundCanvasView(*_contexts.game,
                                                                   &catalogs->AsyncLoading.AsyncLoadingRef, true);
    }
}

}  // namespace corvane
