#pragma once

#include "engine/Math.hpp"
#include "services/appconfig/BlockedRegions.hpp"
#include "services/appconfig/RegionalPrivacyMigrations.hpp"
#include "services/config/IRemoteConfig.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class PrefsToPrefsMigration;
class PrefsToCloudMigration;

// The application's settings: frame rate, canvas reference, wallet currencies, save migrations and the
// switches the framework's features read. Tunable through remote configuration (prefix "App").
class IAppConfig : public virtual IRemoteConfig {
public:
    // Frame rate set on the engine when the app systems are initialised.
    virtual int32_t TargetFrameRate() const = 0;
    // The canvas reference resolution; the safe-area factors and back-area drags divide by it.
    virtual engine::Vector2 ReferenceResolution() const = 0;
    // Every currency id the wallet knows.
    virtual const std::vector<std::string>& CurrencyIds() const = 0;
    // Preference-to-preference migrations run by the user data (migration assets, each of its own kind).
    virtual const std::vector<std::shared_ptr<PrefsToPrefsMigration>>& LocalMigrations() const = 0;
    // Preference-to-user-data migrations.
    virtual const std::vector<std::shared_ptr<PrefsToCloudMigration>>& CloudMigrations() const = 0;
    // Fetch and apply remote values at start.
    virtual bool UseRemoteConfig() const = 0;
    // Shows the main menu's social-media button.
    virtual bool EnableInstagramButton() const = 0;
    // Default of the vibration setting while the player never changed it.
    virtual bool TapticFeedbackEnabledByDefault() const = 0;
    // Links of the privacy and terms popups open in the in-app web view instead of the browser.
    virtual bool UseWebViewForCompliancePopups() const = 0;
    // The reachability probe: its address, its switch and the seconds between probes while online and
    // offline. Read through the reachability service, at every use. A configuration without them has the
    // probe off.
    virtual const std::string& ReachabilityHost() const {
        static const std::string none;
        return none;
    }
    virtual bool UseReachability() const { return false; }
    virtual float ReachabilityOnlineInterval() const { return 0.0f; }
    virtual float ReachabilityOfflineInterval() const { return 0.0f; }
    // The passive reminders: how many are planned, the minutes to the first slot and between slots.
    virtual int32_t MaximumNotificationAmount() const { return 0; }
    virtual int32_t MinutesFirstNotificationAfterInstall() const { return 0; }
    virtual int32_t MinutesNotificationInterval() const { return 0; }
    // The versions of the update popup: below the latest one the player is asked to update, below the
    // minimum one the update cannot be skipped. Empty: no such version.
    virtual const std::string& MinimumAppVersion() const {
        static const std::string none;
        return none;
    }
    virtual const std::string& LatestAppVersion() const {
        static const std::string none;
        return none;
    }
    // The base address of the region service the locale lookup asks (its path is fixed); empty: not asked.
    virtual const std::string& RegionServiceUrl() const {
        static const std::string none;
        return none;
    }
    // The privacy-policy and terms pages the privacy popups open (members of the shipped configuration only).
    virtual const std::string& PrivacyPolicyUrl() const {
        static const std::string none;
        return none;
    }
    virtual const std::string& TermsOfServiceUrl() const {
        static const std::string none;
        return none;
    }
    // The data-deletion request of the privacy settings: its endpoint and the values of its "x-api-key" and
    // "x-api-version" headers. The key is a secret of the configuration: never logged, never compiled in.
    virtual const std::string& GdprDeleteDataUrl() const {
        static const std::string none;
        return none;
    }
    virtual const std::string& GdprDeleteDataKey() const {
        static const std::string none;
        return none;
    }
    virtual const std::string& GdprDeleteDataVersion() const {
        static const std::string none;
        return none;
    }
    // The policy migrations: the global date and the regional ones after which an acceptance must be renewed.
    virtual const std::string& MigrationPeriodStart() const {
        static const std::string none;
        return none;
    }
    virtual const corvane::RegionalPrivacyMigrations& RegionalPrivacyMigrations() const {
        static const corvane::RegionalPrivacyMigrations none;
        return none;
    }
    // The closed regions: zones with their region codes, and the codes closed only inside their zones.
    virtual const corvane::BlockedRegions& BlockedRegions() const {
        static const corvane::BlockedRegions none;
        return none;
    }
    virtual const std::string& ExceptionRegions() const {
        static const std::string none;
        return none;
    }
    // The tracking-consent alert: asked at start, asked before an ad, preceded by the program's own
    // pre-popup, and which pre-popup ("ConsentAlertPrePopup" + this number).
    virtual bool ConsentAlertShowOnAppStart() const { return false; }
    virtual bool ConsentAlertShowBeforeAd() const { return false; }
    virtual bool ConsentAlertShowPreConsent() const { return false; }
    virtual int32_t ConsentAlertPopupType() const { return 0; }
    // Interstitial pacing: the ad-free seconds of a first session and of later ones, the skipped requests
    // that end an ad-free period early, every how many interstitials the aggregated Facebook event goes out,
    // the chance of the Google bidding test keyword, and whether interstitials load while ads are disabled.
    virtual int32_t FirstAdFreeSeconds() const { return 0; }
    virtual int32_t AdFreeSeconds() const { return 0; }
    virtual int32_t AdFreeSkips() const { return 0; }
    virtual int32_t AggregatedInterstitialsIntervalFacebook() const { return 0; }
    virtual float GoogleBiddingKeywordProbability() const { return 0.0f; }
    virtual bool ShouldForcePreloadInterstitialAds() const { return false; }
};

}  // namespace corvane
