#pragma once

#include <string>
#include <vector>

#include "services/appconfig/GeoZone.hpp"

namespace corvane {

class ILocaleService;

// Decides whether the player's region is closed: a region code of a zone is blocked outright, unless it is
// also an exception code, which is blocked only inside the zones. All comparisons are exact.
class BlockedRegionsService {
public:
    BlockedRegionsService(const ILocaleService& localeService, std::vector<GeoZone> blockedZones,
                          std::vector<std::string> exceptionRegionCodes);

    // The decision for the locale's coordinates and region (a region not known is the empty code).
    bool IsUserFromBlockedRegion() const;
    bool IsBlockedRegion(float latitude, float longitude, const std::string& regionCode) const;
    // Strictly inside on both axes: a point on an edge is outside.
    static bool AreCoordinatesInZone(float latitude, float longitude, const GeoZone& zone);

    // The exception setting split at every comma, empty pieces kept, nothing trimmed.
    static std::vector<std::string> SplitExceptionRegions(const std::string& setting);

private:
    const ILocaleService& _localeService;
    std::vector<GeoZone> _blockedZones;
    std::vector<std::string> _exceptionRegionCodes;
    std::vector<std::string> _blockedRegionCodes;
};

}  // namespace corvane
