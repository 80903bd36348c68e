/*
 * Completes the ads runtime made by CreateAdsLoader and hands the player's consent to the ad
 * service. Tracking is connected first, then empty service slots in the runtime are filled, and
 * the consent call comes last because it takes pointers to those services.
 */
#include "startup/loaders/InitAdsLoader.hpp"

#include "ads/AdsRuntime.hpp"
#include "ads/AdsTrackingSink.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/ads/ImmediateAdsConsentService.hpp"
#include "services/ads/SummingAggregatedAdRevenueService.hpp"
#include "services/consent/GdprService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> InitAdsLoader::Load(LoaderCollection& loaders) {
    auto& ads = loaders.GetLoader<CreateAdsLoader>();
    if (ads.Runtime == nullptr) throw std::logic_error("the ad service was not created");
    AdsRuntime& runtime = *ads.Runtime;
    ITracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    // The tracking may be null; the sink is then left as it was.
    AdsTrackingExtension::SetTracking(tracking);
    // From now on the ad events are the analytics feature's reports.
    if (tracking) AdsTrackingExtension::SetSink(std::make_shared<AdsTrackingSink>(*tracking));
    // Services already present in the runtime are kept; these are defaults for empty slots.
    if (!runtime.AggregatedRevenue) runtime.AggregatedRevenue = std::make_unique<SummingAggregatedAdRevenueService>();
    if (!runtime.ConsentService) runtime.ConsentService = std::make_unique<ImmediateAdsConsentService>();

    AppContext& app = *Contexts::sharedInstance().app;
    // Stays an empty function when the App context has no such component, so it must be tested
    // before being called.
    std::function<bool()> force;
    if (app.hasShouldForceInterstitialAndBannerInitialization())
        force = app.shouldForceInterstitialAndBannerInitialization().Value;

    const IGdprService& gdpr = GdprService::Instance();
    // The runtime keeps ownership of both services passed as raw pointers.
    co_await ads.Service->SetConsent(tracking, runtime.ConsentService.get(), gdpr.GdprAdvertising(),
                                     gdpr.IsUserAffectedByCcpa(), runtime.AggregatedRevenue.get(), std::move(force));
}

}  // namespace corvane
