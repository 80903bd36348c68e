/*
 * Creates the agreement popup and suspends the caller until the popup's completion source has a
 * result. The source is the only link between the two: the popup's entity carries it and the
 * coroutine awaits its task.
 */
#include "consent/PptosUIService.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "services/helpers/CurrentPlatformData.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/gameui/SplashScreenService.hpp"

namespace corvane {

async::Task<void> PptosUIService::ShowPrivacyPolicyAndTosPopup(const CurrentPlatformData& platform,
                                                               GdprService& service) {
    auto tcs = std::make_shared<async::CompletionSource<bool>>();
    // The popup is requested before the wait begins, so there is something to answer once the
    // splash screen is hidden.
    ShowPrivacyPolicyPopup(platform, tcs, service);
    co_await SplashScreenService::HideSplashScreenAndRunTask(_contexts, SplashScreenBlockerReason::Gdpr, tcs->Task());
}

void PptosUIService::ShowPrivacyPolicyPopup(const CurrentPlatformData& platform,
                                            const std::shared_ptr<async::CompletionSource<bool>>& tcs,
                                            GdprService& service) {
    auto& catalog = Assets::GetCatalogCollection(_contexts)->Gdpr;
    // Anything that is not Android gets the iOS look. The pointer refers to the catalog's own
    // entry, not to a copy.
    engine::AssetReference* reference =
        platform.isAndroid ? &catalog.PolicyAgreementPopupNativeAndroidRef : &catalog.PolicyAgreementPopupNativeiOSRef;
    GameEntity* popup = ViewGameContextExtension::CreateAsyncAppPopup(*_contexts.game, reference, tcs, false);
    if (popup != nullptr) popup->AddPrivacyPolicyData(&service);
}

}  // namespace corvane
