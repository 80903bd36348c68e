/*
 * Turns the app's JSON data file into a filled ScriptableAppConfig and later lays remote values
 * over it. Read checks the input's shape, collects the member names it does not know, copies each
 * known member into its field and builds the migration lists. Update writes a subset of the same
 * fields, so it belongs after Read; a Read that follows it would put file values back over remote
 * ones. The two structured members go through the same parsers on both paths, and these return a
 * complete new value and never touch the configuration themselves.
 */
#include "services/appconfig/ScriptableAppConfig.hpp"

#include "services/config/RemoteConfigReader.hpp"

#include <stdexcept>

#include "services/appconfig/MigrationAssets.hpp"
#include "services/config/ConfigJson.hpp"

namespace corvane {

namespace {

using Json = nlohmann::json;

// A member of the wrong form, or a number that does not fit its field, is a load error naming the member
// (ConfigJson); `warnings` collects only what leaves the configuration usable.
template <class T>
void ReadField(const Json& data, const char* name, T& field, std::vector<std::string>&) {
    // Handles numbers, switches, strings, string lists and the resolution, with the type of
    // `field` deciding what form is accepted. The two structured types have non-template overloads
    // below, which the compiler prefers over this template when the argument types match equally
    // well.
    ConfigJson::Read(data, name, field);
}

// A nested value read by `parse`; its errors name the member as "BlockedRegions.BlockedRegionsZones[0]...".
template <class T, class Parse>
void ReadNested(const Json& data, const char* name, T& field, Parse parse) {
    // The const operator[] below needs an existing key, so a missing member has to leave here,
    // with the field as it was.
    if (!data.contains(name)) return;
    try {
        // The assignment happens only after `parse` has returned, so an error halfway through a
        // nested list leaves the old value whole instead of mixing old and new entries.
        field = parse(data[name]);
    } catch (const std::exception& error) {
        // The parser knows only the path inside its own value; the outer member's name is put in
        // front here.
        ConfigJson::Within(name, error);
    }
}

// A new structured member needs an overload like this one; without it the call would fall to the
// template, which knows nothing of the parser.
void ReadField(const Json& data, const char* name, BlockedRegions& field, std::vector<std::string>&) {
    ReadNested(data, name, field, ScriptableAppConfig::ParseBlockedRegions);
}

// The parser is public in the class because this function, like the one above, is not a member.
void ReadField(const Json& data, const char* name, RegionalPrivacyMigrations& field, std::vector<std::string>&) {
    ReadNested(data, name, field, ScriptableAppConfig::ParseRegionalPrivacyMigrations);
}

}  // namespace

// Builds the zones from an object holding a "BlockedRegionsZones" list, not from a bare list. Each
// zone must carry its four bounds and its region code: they are fetched with Require, unlike
// top-level members, which may be left out. An empty list is accepted and gives a value without
// zones. Zones keep the order of the list.
BlockedRegions ScriptableAppConfig::ParseBlockedRegions(const Json& data) {
    // The namespace is spelled out because inside the class's functions the plain name finds the
    // BlockedRegions getter and setter, not the type.
    corvane::BlockedRegions regions;
    const Json& zones = ConfigJson::Require(data, "BlockedRegionsZones");
    if (!zones.is_array()) ConfigJson::Fail("BlockedRegionsZones", "a list of zones", zones);
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const Json& zone = zones[i];
        // Path prefix for this zone's errors. For the second zone it is "BlockedRegionsZones[1].",
        // so a bad bound is reported as "BlockedRegionsZones[1].MinLongitude", and with
        // "BlockedRegions." in front when it came from the data file.
        const std::string at = ConfigJson::Item("BlockedRegionsZones", i) + ".";
        // Captures `zone` and `at` by reference, so it must not outlive this pass of the loop.
        auto member = [&](const char* name) -> const Json& { return ConfigJson::Require(zone, name, at); };
        GeoZone read;
        read.MinLongitude = ConfigJson::Number<float>(member("MinLongitude"), at + "MinLongitude");
        read.MinLatitude = ConfigJson::Number<float>(member("MinLatitude"), at + "MinLatitude");
        read.MaxLongitude = ConfigJson::Number<float>(member("MaxLongitude"), at + "MaxLongitude");
        read.MaxLatitude = ConfigJson::Number<float>(member("MaxLatitude"), at + "MaxLatitude");
        read.RegionCode = ConfigJson::String(member("RegionCode"), at + "RegionCode");
        // Reached only when all five members were read, so no half-filled zone enters the list.
        // `read` is created anew on each pass, which makes moving from it harmless.
        regions.BlockedRegionsZones.push_back(std::move(read));
    }
    return regions;
}

// Same scheme as the blocked regions. In the data file the outer member starts with a capital and
// the list inside it with a small letter, so a fault in the second entry is reported as
// "RegionalPrivacyMigrations.regionalPrivacyMigrations[1].Regions". Two entries with regions
// ["AA", "BB"] and ["CC"] give two migrations with two regions and one region. Entries are not
// merged: a region named in both stays in both.
RegionalPrivacyMigrations ScriptableAppConfig::ParseRegionalPrivacyMigrations(const Json& data) {
    corvane::RegionalPrivacyMigrations migrations;
    const Json& list = ConfigJson::Require(data, "regionalPrivacyMigrations");
    if (!list.is_array()) ConfigJson::Fail("regionalPrivacyMigrations", "a list of migrations", list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        const std::string at = ConfigJson::Item("regionalPrivacyMigrations", i) + ".";
        auto member = [&](const char* name) -> const Json& { return ConfigJson::Require(item, name, at); };
        RegionalPrivacyMigration read;
        read.Regions = ConfigJson::Strings(member("Regions"), at + "Regions");
        // Kept as text; nothing here checks that it is a valid time, so whoever uses it has to
        // parse it.
        read.MigrationPeriodStartUtc =
            ConfigJson::String(member("MigrationPeriodStartUtc"), at + "MigrationPeriodStartUtc");
        migrations.regionalPrivacyMigrations.push_back(std::move(read));
    }
    return migrations;
}

// Values already in `config` serve as the defaults, so a fresh object falls back to the header's
// initializers, while a second Read into the same object keeps the first one's values for members
// now missing. An error stops the reading at once: members read before it are already stored, so a
// configuration whose Read threw is only partly filled.
std::vector<std::string> ScriptableAppConfig::Read(ScriptableAppConfig& config, const Json& data) {
    std::vector<std::string> errors;
    // Tested before anything is written, so this error leaves `config` unchanged.
    if (!data.is_object()) {
        throw std::runtime_error("the app configuration is not a JSON object");
    }
    // Must stay in step with the reads below. A member that is read but not listed here works, yet
    // is reported as unknown; one listed but not read is dropped without a warning. The last two
    // names belong to the migration lists, which MigrationAssets reads.
    static const char* const known[] = {"LoggingHost",
                                        "LoggingPort",
                                        "MinutesFirstNotificationAfterInstall",
                                        "MinutesNotificationInterval",
                                        "MaximumNotificationAmount",
                                        "FirstAdFreeSeconds",
                                        "AdFreeSeconds",
                                        "AdFreeSkips",
                                        "AggregatedInterstitialsIntervalFacebook",
                                        "GoogleBiddingKeywordProbability",
                                        "AdsGoogleBiddingTest",
                                        "ShouldForcePreloadInterstitialAds",
                                        "DisableCorvaneAdsDisabledUserDataLoadedSystem",
                                        "DisableCorvaneAdsDisabledUserDataSystem",
                                        "TargetFrameRate",
                                        "EnableInstagramButton",
                                        "CurrencyIds",
                                        "BlockedRegions",
                                        "ExceptionRegions",
                                        "ConsentAlertShowPreConsent",
                                        "ConsentAlertShowOnAppStart",
                                        "ConsentAlertShowBeforeAd",
                                        "ConsentAlertPopupType",
                                        "AssociatedDomains",
                                        "UseRemoteConfig",
                                        "MinimumAppVersion",
                                        "LatestAppVersion",
                                        "GdprDeleteDataUrl",
                                        "GdprDeleteDataKey",
                                        "GdprDeleteDataVersion",
                                        "UseWebViewForCompliancePopups",
                                        "MigrationPeriodStart",
                                        "RegionalPrivacyMigrations",
                                        "LtvPredictionUrlPattern",
                                        "LtvPredictionApiVersion",
                                        "ConversionValueTimeWindow",
                                        "ReachabilityHost",
                                        "RegionServiceUrl",
                                        "PrivacyPolicyUrl",
                                        "TermsOfServiceUrl",
                                        "UseReachability",
                                        "ReachabilityOnlineInterval",
                                        "ReachabilityOfflineInterval",
                                        "ReferenceResolution",
                                        "TapticFeedbackEnabledByDefault",
                                        "ConsentAlertShowAfterLevel",
                                        "ConsentAlertLevel",
                                        "LocalMigrations",
                                        "CloudMigrations"};
    for (const auto& [key, value] : data.items()) {
        bool isKnown = false;
        // The match is exact and case-sensitive: "loggingHost" yields the warning "unknown member
        // loggingHost (ignored)", and LoggingHost keeps its default.
        for (const char* name : known) isKnown = isKnown || key == name;
        if (!isKnown) errors.push_back("unknown member " + key + " (ignored)");
    }
    // No field depends on another, so the order of these calls decides only which error is thrown
    // first when several members are wrong.
    ReadField(data, "LoggingHost", config._loggingHost, errors);
    ReadField(data, "LoggingPort", config._loggingPort, errors);
    ReadField(data, "MinutesFirstNotificationAfterInstall", config._minutesFirstNotificationAfterInstall, errors);
    ReadField(data, "MinutesNotificationInterval", config._minutesNotificationInterval, errors);
    ReadField(data, "MaximumNotificationAmount", config._maximumNotificationAmount, errors);
    ReadField(data, "FirstAdFreeSeconds", config._firstAdFreeSeconds, errors);
    ReadField(data, "AdFreeSeconds", config._adFreeSeconds, errors);
    ReadField(data, "AdFreeSkips", config._adFreeSkips, errors);
    ReadField(data, "AggregatedInterstitialsIntervalFacebook", config._aggregatedInterstitialsIntervalFacebook, errors);
    ReadField(data, "GoogleBiddingKeywordProbability", config._googleBiddingKeywordProbability, errors);
    ReadField(data, "AdsGoogleBiddingTest", config._adsGoogleBiddingTest, errors);
    ReadField(data, "ShouldForcePreloadInterstitialAds", config._shouldForcePreloadInterstitialAds, errors);
    ReadField(data, "DisableCorvaneAdsDisabledUserDataLoadedSystem",
              config._disableCorvaneAdsDisabledUserDataLoadedSystem, errors);
    ReadField(data, "DisableCorvaneAdsDisabledUserDataSystem", config._disableCorvaneAdsDisabledUserDataSystem, errors);
    ReadField(data, "TargetFrameRate", config._targetFrameRate, errors);
    ReadField(data, "EnableInstagramButton", config._enableInstagramButton, errors);
    ReadField(data, "CurrencyIds", config._currencyIds, errors);
    ReadField(data, "BlockedRegions", config._blockedRegions, errors);
    ReadField(data, "ExceptionRegions", config._exceptionRegions, errors);
    ReadField(data, "ConsentAlertShowPreConsent", config._consentAlertShowPreConsent, errors);
    ReadField(data, "ConsentAlertShowOnAppStart", config._consentAlertShowOnAppStart, errors);
    ReadField(data, "ConsentAlertShowBeforeAd", config._consentAlertShowBeforeAd, errors);
    ReadField(data, "ConsentAlertPopupType", config._consentAlertPopupType, errors);
    ReadField(data, "AssociatedDomains", config._associatedDomains, errors);
    // Comes from the data file only. Update does not look at this flag, so a caller that wants to
    // honour it has to do so before calling Update.
    ReadField(data, "UseRemoteConfig", config._useRemoteConfig, errors);
    ReadField(data, "MinimumAppVersion", config._minimumAppVersion, errors);
    ReadField(data, "LatestAppVersion", config._latestAppVersion, errors);
    ReadField(data, "GdprDeleteDataUrl", config._gdprDeleteDataUrl, errors);
    ReadField(data, "GdprDeleteDataKey", config._gdprDeleteDataKey, errors);
    ReadField(data, "GdprDeleteDataVersion", config._gdprDeleteDataVersion, errors);
    ReadField(data, "UseWebViewForCompliancePopups", config._useWebViewForCompliancePopups, errors);
    ReadField(data, "MigrationPeriodStart", config._migrationPeriodStart, errors);
    ReadField(data, "RegionalPrivacyMigrations", config._regionalPrivacyMigrations, errors);
    ReadField(data, "LtvPredictionUrlPattern", config._ltvPredictionUrlPattern, errors);
    ReadField(data, "LtvPredictionApiVersion", config._ltvPredictionApiVersion, errors);
    ReadField(data, "ConversionValueTimeWindow", config._conversionValueTimeWindow, errors);
    ReadField(data, "ReachabilityHost", config._reachabilityHost, errors);
    ReadField(data, "RegionServiceUrl", config._regionServiceUrl, errors);
    ReadField(data, "PrivacyPolicyUrl", config._privacyPolicyUrl, errors);
    ReadField(data, "TermsOfServiceUrl", config._termsOfServiceUrl, errors);
    ReadField(data, "UseReachability", config._useReachability, errors);
    ReadField(data, "ReachabilityOnlineInterval", config._reachabilityOnlineInterval, errors);
    ReadField(data, "ReachabilityOfflineInterval", config._reachabilityOfflineInterval, errors);
    ReadField(data, "ReferenceResolution", config._referenceResolution, errors);
    ReadField(data, "TapticFeedbackEnabledByDefault", config._tapticFeedbackEnabledByDefault, errors);
    ReadField(data, "ConsentAlertShowAfterLevel", config._consentAlertShowAfterLevel, errors);
    ReadField(data, "ConsentAlertLevel", config._consentAlertLevel, errors);
    // Unlike the fields above, both lists are replaced by whatever the readers return. They come
    // last, so an error in a migration surfaces only after all the other members were accepted.
    config._localMigrations = MigrationAssets::ReadLocal(data, "LocalMigrations");
    config._cloudMigrations = MigrationAssets::ReadCloud(data, "CloudMigrations");
    return errors;
}

}  // namespace corvane

namespace corvane {

// Writes straight into the fields Read filled. Nothing is reset first, so when a key disappears,
// the value from an earlier Update stays and the data file's value does not return. Each key is
// "App_" plus the member's name in the data file; a new remote value should keep to that pattern.
void ScriptableAppConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("App_FirstAdFreeSeconds", "firstAdFreeSeconds", _firstAdFreeSeconds);
    remote.Read("App_AdFreeSeconds", "adFreeSeconds", _adFreeSeconds);
    remote.Read("App_AdFreeSkips", "adFreeSkips", _adFreeSkips);
    remote.Read("App_AggregatedInterstitialsIntervalFacebook", "aggregatedInterstitialsIntervalFacebook",
                _aggregatedInterstitialsIntervalFacebook);
    remote.Read("App_GoogleBiddingKeywordProbability", "googleBiddingKeywordProbability",
                _googleBiddingKeywordProbability);
    remote.Read("App_AdsGoogleBiddingTest", "adsGoogleBiddingTest", _adsGoogleBiddingTest);
    remote.Read("App_ExceptionRegions", "exceptionRegions", _exceptionRegions);
    remote.Read("App_ConsentAlertShowPreConsent", "consentAlertShowPreConsent", _consentAlertShowPreConsent);
    remote.Read("App_ConsentAlertShowOnAppStart", "consentAlertShowOnAppStart", _consentAlertShowOnAppStart);
    remote.Read("App_ConsentAlertShowBeforeAd", "consentAlertShowBeforeAd", _consentAlertShowBeforeAd);
    remote.Read("App_ConsentAlertPopupType", "consentAlertPopupType", _consentAlertPopupType);
    remote.Read("App_MinimumAppVersion", "minimumAppVersion", _minimumAppVersion);
    remote.Read("App_LatestAppVersion", "latestAppVersion", _latestAppVersion);
    // The address, key and version are refreshed one by one: if only the address has a remote
    // value, it is used with the key and version already held.
    remote.Read("App_GdprDeleteDataUrl", "gdprDeleteDataUrl", _gdprDeleteDataUrl);
    remote.Read("App_GdprDeleteDataKey", "gdprDeleteDataKey", _gdprDeleteDataKey);
    remote.Read("App_GdprDeleteDataVersion", "gdprDeleteDataVersion", _gdprDeleteDataVersion);
    remote.Read("App_UseWebViewForCompliancePopups", "useWebViewForCompliancePopups", _useWebViewForCompliancePopups);
    remote.Read("App_MigrationPeriodStart", "migrationPeriodStart", _migrationPeriodStart);
    // LtvPredictionApiVersion has no remote key, so a remote pattern is paired with the version
    // from the data file.
    remote.Read("App_LtvPredictionUrlPattern", "ltvPredictionUrlPattern", _ltvPredictionUrlPattern);
    remote.Read("App_ConversionValueTimeWindow", "conversionValueTimeWindow", _conversionValueTimeWindow);
    // Only the switch is remote; the host and the two intervals stay as the data file set them, so
    // they must be filled in there before the switch is turned on.
    remote.Read("App_UseReachability", "useReachability", _useReachability);
    remote.Read("App_ConsentAlertShowAfterLevel", "consentAlertShowAfterLevel", _consentAlertShowAfterLevel);
    remote.Read("App_ConsentAlertLevel", "consentAlertLevel", _consentAlertLevel);
    // Uses the data file's parser, so the remote text must be the whole object with
    // "BlockedRegionsZones" inside. The type is qualified because the member functions of the same
    // name hide it here.
    remote.ReadJson<corvane::BlockedRegions>("App_BlockedRegions", "blockedRegions", _blockedRegions,
                                             &ParseBlockedRegions);
    // The remote text is the inner object, {"regionalPrivacyMigrations": [...]}, without the
    // capitalised outer member that wraps it in the data file.
    remote.ReadJson<corvane::RegionalPrivacyMigrations>("App_RegionalPrivacyMigrations", "regionalPrivacyMigrations",
                                                        _regionalPrivacyMigrations, &ParseRegionalPrivacyMigrations);
}

}  // namespace corvane
