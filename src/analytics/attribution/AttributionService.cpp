/*
 * Holds the one attribution instance and decides which campaign class it carries. Init restores a
 * stored class, while UpdateCampaignName classifies and stores a first name; both go through the
 * Campaign setter, which tells tracking and the keyword hook.
 */
#include "analytics/attribution/AttributionService.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/StaticReset.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

std::unique_ptr<AttributionService>& InstancePtr() {
    static std::unique_ptr<AttributionService> instance;
    return instance;
}

}  // namespace

AttributionService& AttributionService::Instance() {
    auto& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("AttributionService", [] { StaticReload(); });
        instance = std::make_unique<AttributionService>();
    }
    return *instance;
}

// Destroys the instance, so references taken earlier dangle; the next Instance call builds and
// registers a new one.
void AttributionService::StaticReload() { InstancePtr().reset(); }

void AttributionService::Init(IPlayerPrefs& playerPrefs, ITracking& tracking, AddKeyword addKeyword) {
    // The pointers and the hook must be set before the restore below, because the Campaign setter
    // skips whichever is missing.
    _playerPrefs = &playerPrefs;
    _tracking = &tracking;
    _addKeyword = std::move(addKeyword);
    _initialized = _playerPrefs->HasKey(CampaignTypeKey);
    if (!_initialized) return;
    const int32_t stored = _playerPrefs->GetInt(CampaignTypeKey, 0);
    if (stored < 0 || stored > 2) {
        _logger.Error("The stored campaign type " + std::to_string(stored) + " is unknown; it is read as Other.");
        // Only the class in memory changes; the stored value stays as it was, so the next Init
        // logs it again.
        Campaign(CampaignType::Other);
        return;
    }
    Campaign(static_cast<CampaignType>(stored));
}

CampaignType AttributionService::Classify(const std::optional<std::string>& campaignName) {
    if (!campaignName) return CampaignType::Other;
    std::string lower = *campaignName;
    // The unsigned char parameter matters: tolower is undefined for negative char values, which
    // non-ASCII bytes can give.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Tested before "roas", so "Summer_TOP_ROAS" becomes "summer_top_roas", matches "_top" and is
    // Cpe.
    if (lower.find("-cpe") != std::string::npos || lower.find("_top") != std::string::npos) return CampaignType::Cpe;
    if (lower.find("roas") != std::string::npos) return CampaignType::Roas;
    return CampaignType::Other;
}

void AttributionService::UpdateCampaignName(const std::optional<std::string>& campaignName) {
    if (_initialized) return;
    Campaign(Classify(campaignName));
    if (_playerPrefs) {
        _playerPrefs->SetInt(CampaignTypeKey, static_cast<int32_t>(_campaign));
        _playerPrefs->Save();
    }
    _initialized = true;
}

void AttributionService::Campaign(CampaignType value) {
    _campaign = value;
    // Roas is reported as "other" too; this property only separates CPE from the rest.
    if (_tracking) _tracking->SetFirebaseUserProperty("campaign_type", value == CampaignType::Cpe ? "cpe" : "other");
    if (value == CampaignType::Cpe && _addKeyword) _addKeyword("campaign_details", "cpe");
}

}  // namespace corvane
