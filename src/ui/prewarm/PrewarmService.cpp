/*
 * Starts the configured content groups and holds start-up until the critical ones have loaded.
 * Init launches the non-critical groups without waiting, then awaits LoadCriticalGroups, which
 * runs its groups together and collects one result for each. On failure it opens a popup, waits on
 * a completion source handed to that popup, and calls itself again.
 */
#include "ui/prewarm/PrewarmService.hpp"

#include <string>

#include "async/CompletionSource.hpp"
#include "async/FireAndForget.hpp"
#include "async/WhenAll.hpp"
#include "model/Contexts.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "services/prewarm/PreWarmConfig.hpp"
#include "services/prewarm/PreWarmGroup.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/gameui/SplashScreenService.hpp"
#include "ui/gameui/StartupPopups.hpp"
#include "ui/prewarm/NoInternetPopupView.hpp"

namespace corvane {

PrewarmService::PrewarmService(PreWarmConfig& config, Contexts& contexts, AddressablesService& addressables)
    : _config(config), _contexts(contexts), _addressables(addressables) {}

async::Task<void> PrewarmService::Init() {
    for (const std::shared_ptr<PreWarmGroup>& group : _config.NonCriticalGroups)
        if (group) async::FireAndForget(group->Execute(_addressables), nullptr, true);
    co_await LoadCriticalGroups(_config.CriticalGroups);
}

// The list is taken by value so that the coroutine owns it: it is read again after suspensions,
// when a caller's vector could be gone.
async::Task<void> PrewarmService::LoadCriticalGroups(std::vector<std::shared_ptr<PreWarmGroup>> groups) {
    if (groups.empty()) co_return;
    // Every group starts before any is awaited.
    std::vector<async::Task<bool>> runs;
    runs.reserve(groups.size());
    // A null group counts as a success instead of being left out, which keeps results[i] in step
    // with groups[i], so the Label below is not read through a null pointer.
    for (const std::shared_ptr<PreWarmGroup>& group : groups)
        runs.push_back(group ? group->Execute(_addressables) : async::Task<bool>::FromResult(true));
    const std::vector<bool> results = co_await async::WhenAll(std::move(runs));
    std::string failed;
    // Failures of A and B give 'A', 'B'. The quotes make the text non-empty even for a blank
    // label, so an empty text means that no group failed.
    for (std::size_t i = 0; i < results.size(); ++i)
        if (!results[i]) failed += (failed.empty() ? "'" : ", '") + groups[i]->Label + "'";
    if (failed.empty()) co_return;

    co_await StartupPopups::WhenReady(_contexts);
    // Registered before the popup is created, because the branch without catalogs asks for it by
    // this name.
    NoInternetPopupView::RegisterPrefab();
    StartupPopups::Announce(NoInternetPopupView::PrefabName, "the content " + failed + " could not be loaded");
    auto tcs = std::make_shared<async::CompletionSource<bool>>();
    AddressableAssetsCatalogCollection* catalogs = Assets::GetCatalogCollection(_contexts);
    if (catalogs != nullptr)
        ViewGameContextExtension::CreateAsyncAppPopup(*_contexts.game, &catalogs->NoInternet.NoInternetPopupRef, tcs,
                                                      false);
    else
        ViewGameContextExtension::CreateAsyncAppPopup(*_contexts.game, NoInternetPopupView::PrefabName, tcs, false);
    co_await SplashScreenService::HideSplashScreenAndRunTask(_contexts, SplashScreenBlockerReason::NoInternet,
                                                             tcs->Task());
    co_await LoadCriticalGroups(groups);
}

}  // namespace corvane
