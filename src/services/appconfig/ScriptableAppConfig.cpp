#include "services/appconfig/ScriptableAppConfig.hpp"

#include <stdexcept>

#include "services/appconfig/MigrationAssets.hpp"

namespace corvane {

namespace {

using Json = nlohmann::json;

// Each reader leaves the field unchanged and records a problem when the member has the wrong form.
void Problem(std::vector<std::string>& errors, const char* name, const char* expected) {
    errors.push_back(std::string(name) + " could not be read: " + expected + " expected");
}

void ReadField(const Json& data, const char* name, std::string& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    if (!data[name].is_string()) return Problem(errors, name, "a string");
    field = data[name].get<std::string>();
}

void ReadField(const Json& data, const char* name, int32_t& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    const Json& value = data[name];
    if (!value.is_number_integer()) return Problem(errors, name, "a whole number");
    const auto wide = value.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) return Problem(errors, name, "a 32-bit whole number");
    field = static_cast<int32_t>(wide);
}

void ReadField(const Json& data, const char* name, float& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    if (!data[name].is_number()) return Problem(errors, name, "a number");
    field = data[name].get<float>();
}

void ReadField(const Json& data, const char* name, bool& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    if (!data[name].is_boolean()) return Problem(errors, name, "true or false");
    field = data[name].get<bool>();
}

void ReadField(const Json& data, const char* name, std::vector<std::string>& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    const Json& value = data[name];
    if (!value.is_array()) return Problem(errors, name, "a list of strings");
    std::vector<std::string> read;
    for (const Json& item : value) {
        if (!item.is_string()) return Problem(errors, name, "a list of strings");
        read.push_back(item.get<std::string>());
    }
    field = std::move(read);
}

void ReadField(const Json& data, const char* name, engine::Vector2& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    const Json& value = data[name];
    if (value.is_object() && value.contains("x") && value.contains("y") && value["x"].is_number() &&
        value["y"].is_number()) {
        field = engine::Vector2(value["x"].get<float>(), value["y"].get<float>());
        return;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        field = engine::Vector2(value[0].get<float>(), value[1].get<float>());
        return;
    }
    Problem(errors, name, "a vector {\"x\": .., \"y\": ..}");
}

void ReadField(const Json& data, const char* name, BlockedRegions& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    try {
        field = ScriptableAppConfig::ParseBlockedRegions(data[name]);
    } catch (const std::exception&) {
        Problem(errors, name, "an object with \"BlockedRegionsZones\"");
    }
}

void ReadField(const Json& data, const char* name, RegionalPrivacyMigrations& field, std::vector<std::string>& errors) {
    if (!data.contains(name)) return;
    try {
        field = ScriptableAppConfig::ParseRegionalPrivacyMigrations(data[name]);
    } catch (const std::exception&) {
        Problem(errors, name, "an object with \"regionalPrivacyMigrations\"");
    }
}

const Json& Member(const Json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) throw std::invalid_argument(std::string("missing ") + name);
    return object[name];
}

}  // namespace

BlockedRegions ScriptableAppConfig::ParseBlockedRegions(const Json& data) {
    corvane::BlockedRegions regions;
    const Json& zones = Member(data, "BlockedRegionsZones");
    if (!zones.is_array()) throw std::invalid_argument("BlockedRegionsZones is not a list");
    for (const Json& zone : zones) {
        GeoZone read;
        read.MinLongitude = Member(zone, "MinLongitude").get<float>();
        read.MinLatitude = Member(zone, "MinLatitude").get<float>();
        read.MaxLongitude = Member(zone, "MaxLongitude").get<float>();
        read.MaxLatitude = Member(zone, "MaxLatitude").get<float>();
        read.RegionCode = Member(zone, "RegionCode").get<std::string>();
        regions.BlockedRegionsZones.push_back(std::move(read));
    }
    return regions;
}

RegionalPrivacyMigrations ScriptableAppConfig::ParseRegionalPrivacyMigrations(const Json& data) {
    corvane::RegionalPrivacyMigrations migrations;
    const Json& list = Member(data, "regionalPrivacyMigrations");
    if (!list.is_array()) throw std::invalid_argument("regionalPrivacyMigrations is not a list");
    for (const Json& item : list) {
        RegionalPrivacyMigration read;
        read.Regions = Member(item, "Regions").get<std::vector<std::string>>();
        read.MigrationPeriodStartUtc = Member(item, "MigrationPeriodStartUtc").get<std::string>();
        migrations.regionalPrivacyMigrations.push_back(std::move(read));
    }
    return migrations;
}

std::vector<std::string> ScriptableAppConfig::Read(ScriptableAppConfig& config, const Json& data) {
    std::vector<std::string> errors;
    if (!data.is_object()) {
        errors.push_back("the app configuration is not a JSON object");
        return errors;
    }
    static const char* const known[] = {
        "LoggingHost", "LoggingPort", "MinutesFirstNotificationAfterInstall", "MinutesNotificationInterval",
        "MaximumNotificationAmount", "FirstAdFreeSeconds", "AdFreeSeconds", "AdFreeSkips",
        "AggregatedInterstitialsIntervalFacebook", "GoogleBiddingKeywordProbability", "AdsGoogleBiddingTest",
        "ShouldForcePreloadInterstitialAds", "DisableCorvaneAdsDisabledUserDataLoadedSystem",
        "DisableCorvaneAdsDisabledUserDataSystem", "TargetFrameRate", "EnableInstagramButton", "CurrencyIds",
        "BlockedRegions", "ExceptionRegions", "ConsentAlertShowPreConsent", "ConsentAlertShowOnAppStart",
        "ConsentAlertShowBeforeAd", "ConsentAlertPopupType", "AssociatedDomains", "UseRemoteConfig",
        "MinimumAppVersion", "LatestAppVersion", "GdprDeleteDataUrl", "GdprDeleteDataKey",
        "GdprDeleteDataVersion", "UseWebViewForCompliancePopups", "MigrationPeriodStart",
        "RegionalPrivacyMigrations", "LtvPredictionUrlPattern", "LtvPredictionApiVersion",
        "ConversionValueTimeWindow", "ReachabilityHost", "UseReachability", "ReachabilityOnlineInterval",
        "ReachabilityOfflineInterval", "ReferenceResolution", "TapticFeedbackEnabledByDefault",
        "ConsentAlertShowAfterLevel", "ConsentAlertLevel", "LocalMigrations", "CloudMigrations"
    };
    for (const auto& [key, value] : data.items()) {
        bool isKnown = false;
        for (const char* name : known) isKnown = isKnown || key == name;
        if (!isKnown) errors.push_back("unknown member " + key + " (ignored)");
    }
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
    ReadField(data, "DisableCorvaneAdsDisabledUserDataLoadedSystem", config._disableCorvaneAdsDisabledUserDataLoadedSystem, errors);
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
    ReadField(data, "UseReachability", config._useReachability, errors);
    ReadField(data, "ReachabilityOnlineInterval", config._reachabilityOnlineInterval, errors);
    ReadField(data, "ReachabilityOfflineInterval", config._reachabilityOfflineInterval, errors);
    ReadField(data, "ReferenceResolution", config._referenceResolution, errors);
    ReadField(data, "TapticFeedbackEnabledByDefault", config._tapticFeedbackEnabledByDefault, errors);
    ReadField(data, "ConsentAlertShowAfterLevel", config._consentAlertShowAfterLevel, errors);
    ReadField(data, "ConsentAlertLevel", config._consentAlertLevel, errors);
    config._localMigrations = MigrationAssets::ReadLocal(data, "LocalMigrations");
    config._cloudMigrations = MigrationAssets::ReadCloud(data, "CloudMigrations");    return errors;
}

}  // namespace corvane
