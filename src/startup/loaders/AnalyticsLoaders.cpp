// The start-up steps of the analytics services: lifetime value, conversion value, revenue thresholds,
// aggregated revenue and attribution.
#include <memory>
#include <string>

#include "analytics/attribution/AdjustService.hpp"
#include "consent/AdvertisingConsentListener.hpp"
#include "services/locale/LocaleService.hpp"
#include "analytics/attribution/AttributionService.hpp"
#include "analytics/ltv/ConversionValueService.hpp"
#include "analytics/revenue/AggregatedRevenueService.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/consent/GdprService.hpp"
#include "services/ltv/IPrivacyServiceContextsAdapter.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "sessions/SessionsService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

namespace {

// The address of the prediction service: the pattern with every "${api_version}" replaced.
std::string BuildLtvPredictionUrl(const ScriptableAppConfig* config) {
    // Without an app config the address is empty rather than an error.
    if (!config) return {};
    std::string url = config->LtvPredictionUrlPattern();
    const std::string placeholder = "${api_version}";
    for (std::size_t at = url.find(placeholder); at != std::string::npos; at = url.find(placeholder, at)) {
        url.replace(at, placeholder.size(), config->LtvPredictionApiVersion());
        // The search resumes behind the inserted text, so a version that itself contained the
        // placeholder could not loop forever. With version "v2", "a/${api_version}/b" matches at
        // 2, becomes "a/v2/b" and continues at 4.
        at += config->LtvPredictionApiVersion().size();
    }
    return url;
}

// Yields null when there is no config context, no app config in it, or one of another type.
// Callers must handle null.
const ScriptableAppConfig* AppConfigOf(LoaderCollection& loaders) {
    ConfigContext* configs = loaders.GetLoader<ConfigLoader>().Configs;
    if (!configs || !configs->hasAppConfig()) return nullptr;
    return dynamic_cast<const ScriptableAppConfig*>(configs->appConfig().value);
}

// The ad counters the prediction request reads. The ad service publishes them; until its counters are
// reachable from here they read 0.
class PrivacyServiceContextsAdapter final : public IPrivacyServiceContextsAdapter {
public:
    // The address is built once, before Initialize, and stays fixed for the adapter's life.
    explicit PrivacyServiceContextsAdapter(std::string url) : _url(std::move(url)) {}
    int32_t TotalInterstitials() const override { return 0; }
    int32_t TotalInterstitialsFirstSession() const override { return 0; }
    int32_t TotalRewardedVideos() const override { return 0; }
    int32_t TotalRewardedVideosFirstSession() const override { return 0; }
    std::string LtvPredictionUrl() const override { return _url; }

private:
    std::string _url;
};

}  // namespace

// Gathers what the earlier loaders produced and hands it to the shared lifetime-value service.
// Sessions, notifications and time may each be missing; the service is initialised all the same.
async::Task<void> LtvServiceLoader::Load(LoaderCollection& loaders) {
    SessionsService* sessions = loaders.GetLoader<InitSessionServiceLoader>().Service;
    NotificationService* notifications = loaders.GetLoader<InitNotificationsLoader>().Service;
    TimeService* time = loaders.GetLoader<CreateAppSystemsLoader>().TimeService;
    LtvRequestSources sources;
    // The sources are callbacks, so session figures are read when a request asks for them, not
    // frozen at start-up. They capture the raw pointer, so the sessions service must live as long
    // as they can be called. Without it these three sources stay unset.
    if (sessions) {
        sources.TotalSessions = [sessions] { return sessions->TotalSessions(); };
        sources.TotalSessionLength = [sessions] { return sessions->TotalSessionLength(); };
        sources.TotalSessionLengthFirstSession = [sessions] { return sessions->TotalSessionLengthFirstSession(); };
    }
    if (notifications) sources.NotificationPermission = [notifications] { return notifications->HasPermissions(); };
    // No tracking-authorisation prompt exists on this platform: the status is always authorised.
    sources.TrackingAuthorized = [] { return true; };
    sources.Platform = [] { return std::string("android"); };
    sources.Region = loaders.GetLoader<LocaleServiceLoader>().RegionSource();

    // Points at the shared instance and does not own it. ConversionValueServiceLoader dereferences
    // this pointer, so this step has to run before that one.
    Service = &LtvService::Instance();
    // The time service made by CreateAppSystemsLoader is preferred, with the shared instance as
    // the fallback when there is none.
    Service->Initialize(GdprService::Instance(),
                        std::make_shared<PrivacyServiceContextsAdapter>(BuildLtvPredictionUrl(AppConfigOf(loaders))),
                        loaders.GetLoader<InitTrackingLoader>().Tracking,
                        loaders.GetLoader<LocalBackendUserDataLoader>().UserData, std::move(sources),
                        loaders.GetLoader<InitAppInstallLoader>().AppInstall,
                        time ? static_cast<ITimeService&>(*time) : TimeService::Instance());
    // Nothing is awaited here; co_return is what makes the function a coroutine.
    co_return;
}

// Creates the conversion-value service on top of the lifetime-value service and tracking.
async::Task<void> ConversionValueServiceLoader::Load(LoaderCollection& loaders) {
    Tracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    // The service takes tracking by reference, so without it none is created and Service keeps its
    // initial value. Users of this loader have to check for that.
    if (!tracking) co_return;
    CorvaneService* corvane = loaders.GetLoader<CreateAppSystemsLoader>().CorvaneService;
    const ScriptableAppConfig* appConfig = AppConfigOf(loaders);
    TimeService* time = loaders.GetLoader<CreateAppSystemsLoader>().TimeService;
    ConversionValueService::Settings settings;
    // A missing app config gives an empty version, matching the empty address that
    // BuildLtvPredictionUrl returns in that case.
    settings.LtvPredictionApiVersion = appConfig ? appConfig->LtvPredictionApiVersion() : std::string();
    // The first-session flag and the install time below come from the app service when it exists,
    // else from the loaders that determined them, so this step works without the app service.
    settings.IsFirstSession =
        corvane ? corvane->IsFirstSession() : loaders.GetLoader<InitFirstSessionLoader>().IsFirstSession;
    settings.AppInstallDateTime =
        corvane ? corvane->AppInstall() : loaders.GetLoader<InitAppInstallLoader>().AppInstall;
    settings.Region = loaders.GetLoader<LocaleServiceLoader>().RegionSource();
    Service = std::make_shared<ConversionValueService>(
        settings, time ? static_cast<ITimeService&>(*time) : TimeService::Instance(),
        *loaders.GetLoader<LtvServiceLoader>().Service, *tracking);
    co_return;
}

}  // namespace corvane

namespace corvane {

async::Task<void> InitAdjustLoader::Load(LoaderCollection&) {
    AdjustObject = engine::GameObject::Create("Adjust");
    // The object has to survive scene changes, since start-up is followed by loading other scenes.
    engine::Object::DontDestroyOnLoad(AdjustObject);
    co_return;
}

async::Task<void> AttributionServiceLoader::Load(LoaderCollection& loaders) {
    // Set before the check below, so Service is not null even when Init is skipped.
    // StartAdjustLoader passes this pointer on, and a set pointer does not prove that Init has
    // run.
    Service = &AttributionService::Instance();
    std::shared_ptr<IPlayerPrefs> prefs = loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs;
    Tracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    if (!prefs || !tracking) co_return;
    // The ad service's targeting keywords are handed over when the ad service exposes them.
    Service->Init(*prefs, *tracking, nullptr);
    co_return;
}

// Starts the attribution SDK wrapper with the service config and the consent known at this moment.
// Without a service config nothing is started and the consent listener is given no service.
async::Task<void> StartAdjustLoader::Load(LoaderCollection& loaders) {
    ConfigContext* configs = loaders.GetLoader<ConfigLoader>().Configs;
    if (!configs || !configs->hasServiceConfig() || !configs->serviceConfig().value) co_return;
    const IGdprService& gdpr = GdprService::Instance();
    CorvaneService* corvane = loaders.GetLoader<CreateAppSystemsLoader>().CorvaneService;
    AdjustService::Dependencies dependencies;
    dependencies.Tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    // The dispatcher belongs to the app service and is null when that was not created.
    dependencies.Dispatcher = corvane ? corvane->Dispatcher() : nullptr;
    dependencies.Attribution = loaders.GetLoader<AttributionServiceLoader>().Service;
    dependencies.IsEditor = engine::Application::isEditor();
    Service = std::make_shared<AdjustService>();
    // Both consent values are read here, at start. The config is passed by reference out of the
    // config context, which the checks above have shown to be present.
    Service->Start(*configs->serviceConfig().value, gdpr.GdprAnalytics(), gdpr.GdprAdvertising(),
                   std::move(dependencies));
    // A consent withdrawn later in the run reaches the started service at once.
    AdvertisingConsentListener::SetAdjustService(Service);
    co_return;
}

}  // namespace corvane

namespace corvane {

// Downloads the thresholds for this app and region into Data, which AggregatedRevenueLoader reads
// later. Without a service config Data keeps its initial value, and that loader then returns early
// on the same check.
async::Task<void> RevenueThresholdLoader::Load(LoaderCollection& loaders) {
    ConfigContext* configs = loaders.GetLoader<ConfigLoader>().Configs;
    if (!configs || !configs->hasServiceConfig() || !configs->serviceConfig().value) co_return;
    const std::string& bundleId = engine::Application::identifier();
    // The locale lookup has finished before this step starts.
    const std::string region = RegionFor(bundleId, loaders.GetLoader<LocaleServiceLoader>().RegionSource()());
    // The logger is a local of the coroutine, so it stays alive while the download below is
    // awaited.
    LibraryLogger logger = LibraryLogger::For<RevenueThresholdLoader>();
    // The step ends when the download does, so loaders ordered after it find Data filled in. An
    // exception from the download leaves Data unassigned and fails this step.
    Data = co_await AggregatedRevenueData::Download(configs->serviceConfig().value->RevenueThresholdsRequestUrl(),
                                                    bundleId, region, logger);
}

async::Task<void> AggregatedRevenueLoader::Load(LoaderCollection& loaders) {
    ConfigContext* configs = loaders.GetLoader<ConfigLoader>().Configs;
    IBackendUserData* userData = loaders.GetLoader<LocalBackendUserDataLoader>().UserData;
    std::shared_ptr<IPlayerPrefs> prefs = loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs;
    Tracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    // The service holds out for its full set of inputs: with one of them missing none is created
    // and Service stays empty. The pointers are tested from the outside in, since each later test
    // dereferences what the earlier one has checked.
    if (!configs || !configs->hasServiceConfig() || !configs->serviceConfig().value || !userData || !prefs || !tracking)
        co_return;
    // The thresholds are taken as RevenueThresholdLoader left them, so that loader must have
    // finished first; its place in the After list ensures this.
    Service = std::make_shared<AggregatedRevenueService>(*userData, *prefs, *configs->serviceConfig().value, *tracking,
                                                         loaders.GetLoader<RevenueThresholdLoader>().Data);
    Service->TrackAggregatedRevenue();
}

}  // namespace corvane
