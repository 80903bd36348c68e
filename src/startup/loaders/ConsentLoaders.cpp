// The loaders that create the consent services: the player's privacy decisions and the tracking authorisation.
#include "app/CorvaneService.hpp"
#include "analytics/tracking/Tracking.hpp"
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

constexpr const char* ForceGdprPopupKey = "Cheats.Gdpr.ForceGdprPopup";

}  // namespace

LocaleServiceLoader::LocaleServiceLoader(Contexts& contexts) : LoaderBase("load_locale"), _contexts(contexts) {}
LocaleServiceLoader::~LocaleServiceLoader() = default;

async::Task<void> LocaleServiceLoader::Load(LoaderCollection& loaders) {
    auto& appSystems = loaders.GetLoader<CreateAppSystemsLoader>();
    service_ =
        std::make_unique<LocaleService>(appSystems.PlayerPrefs.get(), appSystems.WebRequestResponseFactory.get());
    Service = service_.get();
    LocaleService::Instance = Service;
    // The region service's address is a member of the app configuration, which loads beside this step.
    ConfigContext& config = *_contexts.config;
    co_await async::WaitUntil([&config] { return config.hasAppConfig() && config.appConfig().value != nullptr; });
    Service->RegionServiceUrl(config.appConfig().value->RegionServiceUrl());
    co_await Service->Load();
}

std::function<std::string()> LocaleServiceLoader::RegionSource() const {
    return [this] {
        const std::optional<std::string>* region = Service != nullptr ? &Service->Region() : nullptr;
        return region != nullptr && region->has_value() ? **region : std::string();
    };
}

NewUserPptosLoader::NewUserPptosLoader() : LoaderBase("pptos_popup") {}
NewUserPptosLoader::~NewUserPptosLoader() = default;

async::Task<void> NewUserPptosLoader::Load(LoaderCollection& loaders) {
    auto& appSystems = loaders.GetLoader<CreateAppSystemsLoader>();
    IPlayerPrefs* prefs = appSystems.PlayerPrefs.get();
    const GdprLocaleService regime(*loaders.GetLoader<LocaleServiceLoader>().Service);
    // The debug switch puts any region under both regimes.
    const bool forced = prefs != nullptr && prefs->GetBool(ForceGdprPopupKey, false);
    service_ = std::make_unique<GdprService>(regime.NeedsGdprConsent() || forced, regime.NeedsCcpaConsent() || forced,
                                             prefs, appSystems.TimeService, nullptr);
    Service = service_.get();
    co_return;
}

AttLoader::AttLoader(Contexts& contexts) : LoaderBase("consent_alert_popup"), _contexts(contexts) {}
AttLoader::~AttLoader() = default;

async::Task<void> AttLoader::Load(LoaderCollection& loaders) {
    service_ = std::make_unique<NonIosAttService>(_contexts, loaders.GetLoader<InitTrackingLoader>().Tracking);
    Service = service_.get();
    AttService::Instance = Service;
    if (!CorvaneService::Instance().CurrentPlatform.isIos) {
        LibraryLogger::For<AttLoader>().Debug("Skip Consent Alert");
        co_return;
    }
    co_return;
}

}  // namespace corvane
