// The loaders that create the consent services: the player's privacy decisions and the tracking authorisation.
#include "app/CorvaneService.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "analytics/tracking/TrackingStartup.hpp"
#include "consent/AdvertisingConsentListener.hpp"
#include "consent/BlockedRegionPopup.hpp"
#include "consent/GdprTrackingExtension.hpp"
#include "consent/PptosUIService.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "services/consent/BlockedRegionsService.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "services/migrations/CloudSaveCache.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/gameui/SplashScreenService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "consent/att/NonIosAttService.hpp"
#include "async/Waits.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/consent/GdprLocaleService.hpp"
#include "services/consent/GdprService.hpp"
#include "services/locale/LocaleService.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/time/TimeService.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

namespace {

const char* StatusName(GdprStatus status) {
    switch (status) {
    case GdprStatus::NotAffected: return "NotAffected";
    case GdprStatus::OptIn: return "OptIn";
    case GdprStatus::OptOut: return "OptOut";
    }
    // Reached only by a value outside the enumerators above; it is reported as a refusal.
    return "OptOut";
}

// The stored decisions as the first-consent step leaves them.
void LogConsent(const GdprService& service) {
    engine::Console::Log(std::string("Corvane: consent age=") + StatusName(service.GdprAge()) + " analytics=" +
                         StatusName(service.GdprAnalytics()) + " advertising=" + StatusName(service.GdprAdvertising()));
}

// A new acceptance: stored with its time, and the analytics event of it.
void StoreAcceptance(GdprService& service) {
    service.PrivacyPolicyAccepted(true);
    // ExistingUserPptosLoader compares this time with the migration starts. Without the update, a
    // player who accepts again would keep the old time and be asked at the next start too.
    service.UpdatePrivacyPolicyAcceptedTime();
    // Without a tracking hub the event is dropped, but the acceptance is stored all the same.
    if (Tracking::Instance != nullptr) GdprTrackingExtension::TrackGdprAndTosConsent(*Tracking::Instance);
}

// Folds three cases into one null: the config step has not set its context, the context has no app
// configuration, or the entry holds a null pointer. Callers need a single check.
const IAppConfig* AppConfigOf(LoaderCollection& loaders) {
    ConfigContext* configs = loaders.GetLoader<ConfigLoader>().Configs;
    if (configs == nullptr || !configs->hasAppConfig()) return nullptr;
    return configs->appConfig().value;
}

}  // namespace

LocaleServiceLoader::LocaleServiceLoader(Contexts& contexts) : LoaderBase("load_locale"), _contexts(contexts) {}
LocaleServiceLoader::~LocaleServiceLoader() = default;

// Service and Instance are published before the first await, so other code can reach the service
// while its region is still unknown. Whoever reads the region has to cope with an empty optional
// until this step has finished.
async::Task<void> LocaleServiceLoader::Load(LoaderCollection& loaders) {
    auto& appSystems = loaders.GetLoader<CreateAppSystemsLoader>();
    service_ =
        std::make_unique<LocaleService>(appSystems.PlayerPrefs.get(), appSystems.WebRequestResponseFactory.get());
    Service = service_.get();
    LocaleService::Instance = Service;
    // The region service's address is a member of the app configuration, which loads beside this step.
    ConfigContext& config = *_contexts.config;
    // Waits for the entry and for a non-null value in it, since the next line dereferences that
    // value. The step cannot finish before ConfigLoader has stored the app configuration.
    co_await async::WaitUntil([&config] { return config.hasAppConfig() && config.appConfig().value != nullptr; });
    Service->RegionServiceUrl(config.appConfig().value->RegionServiceUrl());
    co_await Service->Load();
}

// The returned function looks the region up at each call, so it can be handed out before the
// region is known and gives the real value later. Until then, or without a service, it gives an
// empty string. It captures this loader, which must outlive it.
std::function<std::string()> LocaleServiceLoader::RegionSource() const {
    return [this] {
        const std::optional<std::string>* region = Service != nullptr ? &Service->Region() : nullptr;
        return region != nullptr && region->has_value() ? **region : std::string();
    };
}

namespace {

// Holds the replacement factory in a function-local static; an empty function means that Load
// builds a plain GdprService. The first use also registers the reset. That reset comes back here
// through SetServiceFactory, so it must not run while the static is still being initialised.
NewUserPptosLoader::ServiceFactory& Factory() {
    static NewUserPptosLoader::ServiceFactory factory = [] {
        engine::StaticReset::Register("NewUserPptosLoader.ServiceFactory",
                                      [] { NewUserPptosLoader::SetServiceFactory(nullptr); });
        return NewUserPptosLoader::ServiceFactory();
    }();
    return factory;
}

}  // namespace

// Takes effect only when called before Load; passing nullptr restores the default service.
void NewUserPptosLoader::SetServiceFactory(ServiceFactory factory) { Factory() = std::move(factory); }

NewUserPptosLoader::NewUserPptosLoader(Contexts& contexts) : LoaderBase("pptos_popup"), _contexts(contexts) {}
NewUserPptosLoader::~NewUserPptosLoader() = default;

// Creates the popup service and the consent service in every run, but asks only a player with no
// stored acceptance. One under either regime gets the GDPR popup, others the plain policy and
// terms popup. Both paths then meet to pass the analytics answer to tracking and store the
// acceptance.
async::Task<void> NewUserPptosLoader::Load(LoaderCollection& loaders) {
    auto& appSystems = loaders.GetLoader<CreateAppSystemsLoader>();
    IPlayerPrefs* prefs = appSystems.PlayerPrefs.get();
    const GdprLocaleService regime(*loaders.GetLoader<LocaleServiceLoader>().Service);
    // The debug switch puts any region under both regimes.
    const bool forced = prefs != nullptr && prefs->GetBool(ForceGdprPopupKey, false);
    // With the switch on, a player whose region needs neither consent gets gdpr = true and ccpa =
    // true, and so takes the GDPR popup path below.
    const bool gdpr = regime.NeedsGdprConsent() || forced;
    const bool ccpa = regime.NeedsCcpaConsent() || forced;
    // Created before the consent service, which receives the raw pointer. The loader keeps
    // ownership, and ExistingUserPptosLoader uses the same object later.
    pptosUIService_ = std::make_unique<corvane::PptosUIService>(_contexts);
    PptosUIService = pptosUIService_.get();
    service_ = Factory() ? Factory()(gdpr, ccpa, prefs, appSystems.TimeService, PptosUIService)
                         : std::make_unique<GdprService>(gdpr, ccpa, prefs, appSystems.TimeService, PptosUIService);
    Service = service_.get();
    // Placed ahead of the early return so that returning players get the listener as well.
    AdvertisingConsentListener::Listen(*_contexts.app);
    // A stored acceptance ends the step without a popup. Whether it is still recent enough is
    // decided by ExistingUserPptosLoader.
    if (Service->PrivacyPolicyAccepted()) {
        LogConsent(*Service);
        co_return;
    }
    if (gdpr || ccpa) {
        co_await ShowGdprPopup(*Service);
    } else {
        co_await PptosUIService->ShowPrivacyPolicyAndTosPopup(CorvaneService::Instance().CurrentPlatform, *Service);
    }
    // Consent is known from here on: the hub sends what it held, or drops it when the store says analytics
    // stays refused (the one answer every route follows). The analytics step that follows starts Firebase
    // Analytics for the run, so it is not started twice.
    if (Tracking::Instance != nullptr) TrackingStartup::SetGdprConsent(Service->GdprAnalytics() != GdprStatus::OptOut);
    // Follows SetGdprConsent because it sends the consent event: the hub should know the answer
    // before that event reaches it.
    StoreAcceptance(*Service);
    LogConsent(*Service);
}

// Suspends until the popup completes the shared source. The bool result is ignored: the popup
// entity is given the service itself, and the caller reads the decisions from there afterwards.
// The service must therefore outlive the popup.
async::Task<void> NewUserPptosLoader::ShowGdprPopup(GdprService& service) {
    auto tcs = std::make_shared<async::CompletionSource<bool>>();
    GameEntity* popup = ViewGameContextExtension::CreateAsyncAppPopup(
        *_contexts.game, &Assets::GetCatalogCollection(_contexts)->Gdpr.GdprPopupRef, tcs, false);
    if (popup != nullptr) popup->AddGdprData(&service);
    co_await SplashScreenService::HideSplashScreenAndRunTask(_contexts, SplashScreenBlockerReason::Gdpr, tcs->Task());
}

// Asks a player again when the stored acceptance is older than a privacy migration that has begun.
// If the consent service, the popup service or the app configuration is missing, it returns
// without asking. A player who accepted moments ago in NewUserPptosLoader has a fresh time and
// normally passes the check.
async::Task<void> ExistingUserPptosLoader::Load(LoaderCollection& loaders) {
    auto& pptos = loaders.GetLoader<NewUserPptosLoader>();
    GdprService* service = pptos.Service;
    const IAppConfig* config = AppConfigOf(loaders);
    if (service == nullptr || config == nullptr || pptos.PptosUIService == nullptr) co_return;
    const LocaleService* locale = loaders.GetLoader<LocaleServiceLoader>().Service;
    // An unknown region becomes an empty string, which matches no named region, so in practice
    // only the general migration start applies.
    const std::string region = locale != nullptr ? locale->Region().value_or(std::string()) : std::string();
    const ITimeService& time = *loaders.GetLoader<CreateAppSystemsLoader>().TimeService;
    if (CheckIfPrivacyPolicyIsValid(config->MigrationPeriodStart(), config->RegionalPrivacyMigrations(), time, region,
                                    service->PrivacyPolicyAcceptedTime()))
        co_return;
    co_await pptos.PptosUIService->ShowPrivacyPolicyAndTosPopup(CorvaneService::Instance().CurrentPlatform, *service);
    StoreAcceptance(*service);
}

// Returns false when the policy must be accepted again, which takes a start that has passed and an
// acceptance from before it. With a start on day 10 and an acceptance on day 5, day 12 gives false
// but day 8 gives true. An acceptance on day 11 stays valid.
bool ExistingUserPptosLoader::CheckIfPrivacyPolicyIsValid(const std::string& migrationPeriodStart,
                                                          const RegionalPrivacyMigrations& migrations,
                                                          const ITimeService& timeService,
                                                          const std::string& userRegion,
                                                          const std::string& acceptedTime) {
    const engine::DateTime now = timeService.UtcNow();
    const std::optional<engine::DateTime> accepted = CloudSaveCache::ParseInvariantDateTime(acceptedTime);
    // The general check needs both dates to be readable and is skipped otherwise. Both comparisons
    // are strict, so an acceptance exactly at the start still counts.
    if (const auto start = CloudSaveCache::ParseInvariantDateTime(migrationPeriodStart); accepted && start) {
        if (*accepted < *start && now > *start) return false;
    }
    // Regionally an acceptance that cannot be read counts as the earliest date: a passed start asks again.
    const engine::DateTime acceptance = accepted.value_or(engine::DateTime::MinValue());
    // One outdated match is enough. If the player's region has starts on days 10 and 20, an
    // acceptance on day 15 passes the first but fails the second once day 20 is over.
    for (const RegionalPrivacyMigration& migration : migrations.regionalPrivacyMigrations) {
        for (const std::string& region : migration.Regions) {
            if (region != userRegion) continue;
            const auto start = CloudSaveCache::ParseInvariantDateTime(migration.MigrationPeriodStartUtc);
            // A migration whose start cannot be read is skipped and never asks again by itself.
            if (start && acceptance < *start && now > *start) return false;
        }
    }
    return true;
}

async::Task<void> BlockRestrictedRegionsLoader::Load(LoaderCollection& loaders) {
    const LocaleService* locale = loaders.GetLoader<LocaleServiceLoader>().Service;
    ConfigContext& config = *_contexts.config;
    // Without a locale service or app configuration there is nothing to compare, so start-up goes
    // on.
    if (locale == nullptr || !config.hasAppConfig() || config.appConfig().value == nullptr) co_return;
    const IAppConfig& app = *config.appConfig().value;
    const BlockedRegionsService service(*locale, app.BlockedRegions().BlockedRegionsZones,
                                        BlockedRegionsService::SplitExceptionRegions(app.ExceptionRegions()));
    if (!service.IsUserFromBlockedRegion()) co_return;
    engine::Console::Log("Corvane: the region is blocked");
    auto tcs = std::make_shared<async::CompletionSource<bool>>();
    ViewGameContextExtension::CreateAsyncAppPopup(
        *_contexts.game, &Assets::GetCatalogCollection(_contexts)->BlockedRegions.BlockedRegionPopupRef, tcs, false);
    // Nothing completes the source: no later step runs.
    co_await SplashScreenService::HideSplashScreenAndRunTask(_contexts, SplashScreenBlockerReason::BlockedRegionAccess,
                                                             tcs->Task());
}

AttLoader::AttLoader(Contexts& contexts) : LoaderBase("consent_alert_popup"), _contexts(contexts) {}
AttLoader::~AttLoader() = default;

// The service and the debug action are set up on every platform; only the start-up alert depends
// on the platform check below.
async::Task<void> AttLoader::Load(LoaderCollection& loaders) {
    service_ = std::make_unique<NonIosAttService>(_contexts, loaders.GetLoader<InitTrackingLoader>().Tracking);
    Service = service_.get();
    // Instance is a plain pointer to an object this loader owns, so it is valid only as long as
    // the loader lives.
    AttService::Instance = Service;
    // The alert on demand, so that a person sees the configured pre-popup on a platform without a prompt.
    DebugOptionsRegistry::Instance().AddAction("ShowConsentAlert", "debug", 0, [&contexts = _contexts] {
        // One alert at a time: a second trigger is ignored while an entry exists.
        if (contexts.app->hasShowConsentAlert()) return;
        contexts.app->CreateEntity()->AddShowConsentAlert("debug", [](TrackingAuthorizationStatus status) {
            engine::Console::Log(std::string("Corvane: consent alert answered ") + ToString(status));
        });
    });
    if (!CorvaneService::Instance().CurrentPlatform.isIos) {
        LibraryLogger::For<AttLoader>().Debug("Skip Consent Alert");
        co_return;
    }
    ConfigContext& config = *_contexts.config;
    const bool showOnStart = config.hasAppConfig() && config.appConfig().value != nullptr &&
                             config.appConfig().value->ConsentAlertShowOnAppStart();
    // Asks only while the status is undetermined, and then only if the configuration or the
    // service wants it. With showOnStart false and authorisation required, the alert appears; with
    // any status already determined, it does not.
    if (Service->GetTrackingAuthorizationStatus() != TrackingAuthorizationStatus::NotDetermined ||
        !(showOnStart || Service->TrackingAuthorizationRequired()))
        co_return;
    auto tcs = std::make_shared<async::CompletionSource<bool>>();
    // Any answer lets start-up continue, as the status itself is not looked at here. The callback
    // holds a share of the source, which keeps it alive until the answer arrives.
    _contexts.app->CreateEntity()->AddShowConsentAlert("app_start",
                                                       [tcs](TrackingAuthorizationStatus) { tcs->TrySetResult(true); });
    co_await SplashScreenService::HideSplashScreenAndRunTask(_contexts, SplashScreenBlockerReason::ConsentAlert,
                                                             tcs->Task());
}

}  // namespace corvane
