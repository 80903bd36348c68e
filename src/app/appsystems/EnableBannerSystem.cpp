/*
 * Sets the banner from the App context's state at execution time, not from the kind of change that
 * triggered it.
 */
#include "app/appsystems/EnableBannerSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/ads/AdService.hpp"

namespace corvane {

EnableBannerSystem::EnableBannerSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::ActiveGame().AddedOrRemoved()), _contexts(contexts) {}

void EnableBannerSystem::Execute(std::vector<AppEntity*>& /*entities*/) {
    // If one game is removed and another added before execution, this sees the final state and
    // shows the banner without destroying it first.
    if (_contexts.app->isActiveGame())
        AdService::Instance().ShowBanner();
    else
        AdService::Instance().DestroyBanner();
}

}  // namespace corvane
