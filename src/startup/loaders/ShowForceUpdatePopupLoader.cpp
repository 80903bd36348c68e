/*
 * Compares the installed version with the configured one and, if it is behind, opens a modal popup
 * and waits for its result. A missing configuration or a current version ends the step before any
 * interface is touched. Otherwise the wait for the interface comes first, then the popup, then the
 * hiding of the splash screen.
 */
#include "startup/loaders/ShowForceUpdatePopupLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"

#include <memory>

#include "async/CompletionSource.hpp"
#include "engine/Application.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/appversion/AppVersion.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IAppConfig.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/forceupdate/ForceUpdatePopupView.hpp"
#include "ui/gameui/SplashScreenService.hpp"
#include "ui/gameui/StartupPopups.hpp"

namespace corvane {

ShowForceUpdatePopupLoader::ShowForceUpdatePopupLoader(Contexts& contexts)
    : LoaderBase("force_update_popup"), contexts_(contexts) {}

async::Task<void> ShowForceUpdatePopupLoader::Load(LoaderCollection& /*loaders*/) {
    ConfigContext& configs = *contexts_.config;
    const IAppConfig* config = configs.hasAppConfig() ? configs.appConfig().value : nullptr;
    if (config == nullptr) co_return;
    const std::string& own = engine::Application::version();
    // Installed 1.4.0 against a latest 1.5.0 goes on to the popup; 1.5.0 against 1.5.0 ends the
    // step.
    if (!AppVersion::IsUpdateAvailable(own, config->LatestAppVersion())) co_return;

    co_await StartupPopups::WhenReady(contexts_);
    ForceUpdatePopupView::RegisterPrefab();
    StartupPopups::Announce(ForceUpdatePopupView::PrefabName,
                            "version " + own + " is below " + config->LatestAppVersion());
    // The popup reports its end through this source; its task is what holds start-up below.
    auto tcs = std::make_shared<async::CompletionSource<bool>>();
    AddressableAssetsCatalogCollection* catalogs = Assets::GetCatalogCollection(contexts_);
    // With a catalogue the popup comes from its asset reference, otherwise from the prefab name
    // registered above.
    if (catalogs != nullptr)
        ViewGameContextExtension::CreateAsyncModalPopup(*contexts_.game, &catalogs->ForceUpdate.ForceUpdatePopupRef,
                                                        tcs);
    else
        ViewGameContextExtension::CreateAsyncModalPopup(*contexts_.game, ForceUpdatePopupView::PrefabName, tcs);
    co_await SplashScreenService::HideSplashScreenAndRunTask(contexts_, SplashScreenBlockerReason::ForceUpdate,
                                                             tcs->Task());
}

}  // namespace corvane
