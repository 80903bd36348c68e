#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/attribution/CampaignType.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

class IPlayerPrefs;
class ITracking;

// Classifies the install's campaign once and keeps the class for good (device preferences). The class sets
// the analytics user property "campaign_type" and, for a CPE campaign, the ad targeting keyword
// "campaign_details" = "cpe".
class AttributionService {
public:
    // The ad service's targeting keywords (the first value of a keyword stays for the run).
    using AddKeyword = std::function<void(const std::string& keyword, const std::string& value)>;

    static constexpr const char* CampaignTypeKey = "Corvane.Campaign.Type";

    static AttributionService& Instance();
    static void StaticReload();

    // Restores a stored class (applying its user property and keyword again); a stored value outside 0 to 2
    // is logged and read as Other.
    void Init(IPlayerPrefs& playerPrefs, ITracking& tracking, AddKeyword addKeyword);
    // The first name classifies; later ones change nothing. "-cpe" or "_top" anywhere, in any letter case,
    // is Cpe; else "roas" is Roas; anything else, and no name, is Other.
    void UpdateCampaignName(const std::optional<std::string>& campaignName);
    static CampaignType Classify(const std::optional<std::string>& campaignName);

    CampaignType Campaign() const { return _campaign; }
    void Campaign(CampaignType value);
    bool IsCpeCampaign() const { return _campaign == CampaignType::Cpe; }
    bool IsRoasCampaign() const { return _campaign == CampaignType::Roas; }
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
    IPlayerPrefs* _playerPrefs = nullptr;
    ITracking* _tracking = nullptr;
    AddKeyword _addKeyword;
    CampaignType _campaign = CampaignType::Other;
    LibraryLogger _logger = LibraryLogger::For<AttributionService>();
};

}  // namespace corvane
