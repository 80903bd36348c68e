/*
 * Keeps the app's settings in memory and serves them to the rest of the program, mostly through
 * IAppConfig. Values pass through three stages: the initializers at the bottom of the class, then
 * Read with the data file, then Update with the remote values, each stage replacing only what it
 * finds. The getters do no work of their own and return the field as it stands at that moment. A
 * few settings also have a setter that shares the getter's name and is told apart by its
 * parameter. Nothing here locks, so writing and reading from different threads needs outside
 * coordination.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "services/appconfig/BlockedRegions.hpp"
#include "services/appconfig/RegionalPrivacyMigrations.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/helpers/SearchableDataAsset.hpp"

namespace corvane {

// The app configuration data asset: every framework switch, pacing value, endpoint and version, read from
// its data file (members named like the properties). A member that is missing keeps its default; one of the
// wrong type is reported and keeps its default too.
class ScriptableAppConfig : public engine::Cloneable<ScriptableAppConfig, engine::Component>,
                            public SearchableDataAsset,
                            public IAppConfig {
public:
    // Has to be declared because the copy constructor below, once declared, stops the compiler
    // from supplying a default one.
    ScriptableAppConfig() = default;
    // Copies every value, but the migration lists hold shared pointers, so the copy and its source
    // point to the same migration objects. Declaring it also suppresses the implicit move
    // constructor, so moving a configuration copies it.
    ScriptableAppConfig(const ScriptableAppConfig&) = default;

    // Re-reads the 25 remote keys ("App_..."): the plain ones first, then the two stored as JSON. A missing
    // or unreadable key keeps its value and is logged.
    void Update() override;

    // Fills the configuration from its data file's JSON object. A member of the wrong form or a number that
    // does not fit its field throws std::runtime_error naming the member (a load error); an input that is not
    // an object throws too. Returns the warnings: members the configuration does not know, which it ignores.
    // The migration lists are built here (MigrationAssets); an unknown migration in them is a load error.
    static std::vector<std::string> Read(ScriptableAppConfig& config, const nlohmann::json& data);

    // The JSON forms of the two structured properties (also the remote values' form).
    static corvane::BlockedRegions ParseBlockedRegions(const nlohmann::json& data);
    // Both parsers are static and return new values, so they can check a piece of JSON without a
    // configuration at hand.
    static corvane::RegionalPrivacyMigrations ParseRegionalPrivacyMigrations(const nlohmann::json& data);

    // Like the other getters of strings, lists and structures, this returns a reference to the
    // field itself. It is valid only while this object lives, and a later Read, Update or setter
    // can change what it shows; copy the value to keep it.
    const std::string& LoggingHost() const { return _loggingHost; }
    int32_t LoggingPort() const { return _loggingPort; }
    int32_t MinutesFirstNotificationAfterInstall() const override { return _minutesFirstNotificationAfterInstall; }
    int32_t MinutesNotificationInterval() const override { return _minutesNotificationInterval; }
    int32_t MaximumNotificationAmount() const override { return _maximumNotificationAmount; }
    int32_t FirstAdFreeSeconds() const override { return _firstAdFreeSeconds; }
    // Overloaded with the setter further down: AdFreeSeconds() reads and AdFreeSeconds(30) writes.
    int32_t AdFreeSeconds() const override { return _adFreeSeconds; }
    int32_t AdFreeSkips() const override { return _adFreeSkips; }
    int32_t AggregatedInterstitialsIntervalFacebook() const override {
        return _aggregatedInterstitialsIntervalFacebook;
    }
    float GoogleBiddingKeywordProbability() const override { return _googleBiddingKeywordProbability; }
    bool AdsGoogleBiddingTest() const { return _adsGoogleBiddingTest; }
    bool ShouldForcePreloadInterstitialAds() const override { return _shouldForcePreloadInterstitialAds; }
    bool DisableCorvaneAdsDisabledUserDataLoadedSystem() const {
        return _disableCorvaneAdsDisabledUserDataLoadedSystem;
    }
    bool DisableCorvaneAdsDisabledUserDataSystem() const { return _disableCorvaneAdsDisabledUserDataSystem; }
    int32_t TargetFrameRate() const override { return _targetFrameRate; }
    bool EnableInstagramButton() const override { return _enableInstagramButton; }
    const std::vector<std::string>& CurrencyIds() const override { return _currencyIds; }
    // The const protects the list, not the migrations: they can still be changed through the
    // pointers, and copies of this configuration would see the change.
    const std::vector<std::shared_ptr<PrefsToPrefsMigration>>& LocalMigrations() const override {
        return _localMigrations;
    }
    const std::vector<std::shared_ptr<PrefsToCloudMigration>>& CloudMigrations() const override {
        return _cloudMigrations;
    }
    // The return type needs its namespace because, within the class, the plain name means this
    // function. The same holds for RegionalPrivacyMigrations.
    const corvane::BlockedRegions& BlockedRegions() const override { return _blockedRegions; }
    const std::string& ExceptionRegions() const override { return _exceptionRegions; }
    bool ConsentAlertShowPreConsent() const override { return _consentAlertShowPreConsent; }
    bool ConsentAlertShowOnAppStart() const override { return _consentAlertShowOnAppStart; }
    bool ConsentAlertShowBeforeAd() const override { return _consentAlertShowBeforeAd; }
    int32_t ConsentAlertPopupType() const override { return _consentAlertPopupType; }
    const std::vector<std::string>& AssociatedDomains() const { return _associatedDomains; }
    bool UseRemoteConfig() const override { return _useRemoteConfig; }
    const std::string& MinimumAppVersion() const override { return _minimumAppVersion; }
    const std::string& LatestAppVersion() const override { return _latestAppVersion; }
    const std::string& GdprDeleteDataUrl() const override { return _gdprDeleteDataUrl; }
    const std::string& GdprDeleteDataKey() const override { return _gdprDeleteDataKey; }
    const std::string& GdprDeleteDataVersion() const override { return _gdprDeleteDataVersion; }
    bool UseWebViewForCompliancePopups() const override { return _useWebViewForCompliancePopups; }
    // Setters for tests and tools.
    void UseWebViewForCompliancePopups(bool value) { _useWebViewForCompliancePopups = value; }
    // Replaces the whole value and does not add zones to those present. The argument is taken by
    // value and moved in, so a caller may pass a temporary or keep its own copy. A later Update
    // overwrites it if the remote key has a readable value.
    void BlockedRegions(corvane::BlockedRegions value) { _blockedRegions = std::move(value); }
    void ExceptionRegions(std::string value) { _exceptionRegions = std::move(value); }
    void MigrationPeriodStart(std::string value) { _migrationPeriodStart = std::move(value); }
    // Also a full replacement: passing a default-constructed value removes all regional entries.
    void RegionalPrivacyMigrations(corvane::RegionalPrivacyMigrations value) {
        _regionalPrivacyMigrations = std::move(value);
    }
    // Sets the three together so that a test cannot leave a new address with an old key or
    // version. The order of the arguments matters, since all are strings and a swap would compile.
    void GdprDeleteData(std::string url, std::string key, std::string version) {
        _gdprDeleteDataUrl = std::move(url);
        _gdprDeleteDataKey = std::move(key);
        _gdprDeleteDataVersion = std::move(version);
    }
    // The text as it was read; it is not checked or converted to a time here.
    const std::string& MigrationPeriodStart() const override { return _migrationPeriodStart; }
    const corvane::RegionalPrivacyMigrations& RegionalPrivacyMigrations() const override {
        return _regionalPrivacyMigrations;
    }
    const std::string& LtvPredictionUrlPattern() const { return _ltvPredictionUrlPattern; }
    const std::string& LtvPredictionApiVersion() const { return _ltvPredictionApiVersion; }
    int32_t ConversionValueTimeWindow() const { return _conversionValueTimeWindow; }
    const std::string& ReachabilityHost() const override { return _reachabilityHost; }
    const std::string& RegionServiceUrl() const override { return _regionServiceUrl; }
    const std::string& PrivacyPolicyUrl() const override { return _privacyPolicyUrl; }
    const std::string& TermsOfServiceUrl() const override { return _termsOfServiceUrl; }
    bool UseReachability() const override { return _useReachability; }
    float ReachabilityOnlineInterval() const override { return _reachabilityOnlineInterval; }
    float ReachabilityOfflineInterval() const override { return _reachabilityOfflineInterval; }
    // Returned by value, unlike the structures above, so the result does not follow later changes.
    engine::Vector2 ReferenceResolution() const override { return _referenceResolution; }
    bool TapticFeedbackEnabledByDefault() const override { return _tapticFeedbackEnabledByDefault; }
    bool ConsentAlertShowAfterLevel() const { return _consentAlertShowAfterLevel; }
    int32_t ConsentAlertLevel() const { return _consentAlertLevel; }
    // Stores the number as given, with no range check. The remote key App_AdFreeSeconds can
    // replace it at the next Update.
    void AdFreeSeconds(int32_t value) { _adFreeSeconds = value; }
    void AdFreeSkips(int32_t value) { _adFreeSkips = value; }

private:
    // From here on, strings and lists start out empty, and the empty braces set numbers to 0 and
    // switches to false. The braces are needed: the defaulted constructor would otherwise leave
    // plain numbers and switches indeterminate in a default-initialized object, and Read does not
    // touch a member the file lacks.
    std::string _loggingHost;
    int32_t _loggingPort{};
    int32_t _minutesFirstNotificationAfterInstall{};
    int32_t _minutesNotificationInterval{};
    int32_t _maximumNotificationAmount{};
    int32_t _firstAdFreeSeconds{};
    int32_t _adFreeSeconds{};
    int32_t _adFreeSkips{};
    int32_t _aggregatedInterstitialsIntervalFacebook{};
    float _googleBiddingKeywordProbability{};
    bool _adsGoogleBiddingTest{};
    bool _shouldForcePreloadInterstitialAds{};
    bool _disableCorvaneAdsDisabledUserDataLoadedSystem{};
    bool _disableCorvaneAdsDisabledUserDataSystem{};
    // One of two fields with a default other than zero or empty: a data file without
    // TargetFrameRate gives 60.
    int32_t _targetFrameRate{60};
    bool _enableInstagramButton{};
    std::vector<std::string> _currencyIds;
    // This list and the next are set only by Read; Update has no key for them and there is no
    // setter.
    std::vector<std::shared_ptr<PrefsToPrefsMigration>> _localMigrations;
    std::vector<std::shared_ptr<PrefsToCloudMigration>> _cloudMigrations;
    // Written from three places: the data file, the remote key App_BlockedRegions and the setter.
    // The last one to run wins.
    corvane::BlockedRegions _blockedRegions;
    std::string _exceptionRegions;
    bool _consentAlertShowPreConsent{};
    bool _consentAlertShowOnAppStart{};
    bool _consentAlertShowBeforeAd{};
    int32_t _consentAlertPopupType{};
    std::vector<std::string> _associatedDomains;
    // Has no remote key, so remote values cannot switch it on or off.
    bool _useRemoteConfig{};
    std::string _minimumAppVersion;
    std::string _latestAppVersion;
    std::string _gdprDeleteDataUrl;
    std::string _gdprDeleteDataKey;
    std::string _gdprDeleteDataVersion;
    bool _useWebViewForCompliancePopups{};
    std::string _migrationPeriodStart;
    corvane::RegionalPrivacyMigrations _regionalPrivacyMigrations;
    std::string _ltvPredictionUrlPattern;
    // From the data file only, although the pattern above it can also change remotely.
    std::string _ltvPredictionApiVersion;
    int32_t _conversionValueTimeWindow{};
    std::string _reachabilityHost;
    std::string _regionServiceUrl;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
    bool _useReachability{};
    float _reachabilityOnlineInterval{};
    float _reachabilityOfflineInterval{};
    // The other default that is not zero: 1080 by 1920, used when the data file leaves out
    // ReferenceResolution. It has no remote key.
    engine::Vector2 _referenceResolution{1080.0f, 1920.0f};
    bool _tapticFeedbackEnabledByDefault{};
    bool _consentAlertShowAfterLevel{};
    int32_t _consentAlertLevel{};
};

}  // namespace corvane
