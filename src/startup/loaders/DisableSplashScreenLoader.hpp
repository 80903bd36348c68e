/*
 * Declares the step that closes the splash phase and fixes its place in the start-up order: it
 * waits for the loaders in After and precedes the notification permission check.
 */
#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

// The loaders serve only as template arguments in After and Before, so declaring them is enough
// here.
class AttLoader;
class BlockRestrictedRegionsLoader;
class CheckNotificationsPermissionsLoader;
class Contexts;
class FacebookLoader;
class FirebaseModulesLoader;
class InitAudioLoader;
class InitLocalizationLoader;
class LoadingProgress;
class LtvServiceLoader;
class NewUserPptosLoader;
class PreWarmLoader;
class RemoteConfigABTestingLoader;
class ShowForceUpdatePopupLoader;

// Ends the splash phase: the progress jumps to its last step and the App flag AllServicesInitialized is set.
class DisableSplashScreenLoader : public LoaderBase<DisableSplashScreenLoader> {
public:
    using After = LoadAfter<AttLoader, BlockRestrictedRegionsLoader, NewUserPptosLoader, ShowForceUpdatePopupLoader,
                            LtvServiceLoader, InitAudioLoader, PreWarmLoader, InitLocalizationLoader,
                            FirebaseModulesLoader, FacebookLoader, RemoteConfigABTestingLoader>;
    using Before = LoadBefore<CheckNotificationsPermissionsLoader>;

    // Both arguments are kept as references and must outlive the loader.
    DisableSplashScreenLoader(Contexts& contexts, LoadingProgress& progress);

    async::Task<void> Load(LoaderCollection& loaders) override;

private:
    Contexts& contexts_;
    LoadingProgress& progress_;
};

}  // namespace corvane
